// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QClipboard>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

namespace rivek::ui {

// The text a paste or a drop gives. The owner of the clipboard is asked as
// little as Qt allows: its formats once, then one text format. On X11 each
// question waits for the owner's answer, up to seconds, so an owner that
// hangs holds the window for one such wait, not one per format Qt would try.
// A source without text gives an empty text.
QString pastedText(const QMimeData *source);
QString pastedText(QClipboard::Mode mode);

// Pastes the clipboard's or the selection's text into a box through insert,
// without holding the window: on X11 the text is asked for apart and comes
// later (see platform/selectiontext.h), elsewhere it is there at once. Text
// that comes late goes in only while the box can be written to and is as it
// was when the paste was asked for: the same text, caret and selection, and
// the focus still there if it was. Otherwise, or if it never comes, the box
// stays as it was. A newer paste into the same box takes the older's place.
void pasteInto(QWidget *box, QClipboard::Mode mode,
               const std::function<void(const QString &)> &insert);

// Whether a source offers text, from its formats alone.
bool offersText(const QMimeData *source);

} // namespace rivek::ui
