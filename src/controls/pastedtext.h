// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QClipboard>
#include <QString>

class QMimeData;

namespace rivek::ui {

// The text a paste or a drop gives. The owner of the clipboard is asked as
// little as Qt allows: its formats once, then one text format. On X11 each
// question waits for the owner's answer, up to seconds, so an owner that
// hangs holds the window for one such wait, not one per format Qt would try.
// A source without text gives an empty text.
QString pastedText(const QMimeData *source);
QString pastedText(QClipboard::Mode mode);

// Whether a source offers text, from its formats alone.
bool offersText(const QMimeData *source);

} // namespace rivek::ui
