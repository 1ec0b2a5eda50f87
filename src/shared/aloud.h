// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// What the program says aloud is plain Hungarian text with pause marks,
// where a gap is heard as a short silence.
namespace rivek::aloud {

inline constexpr QChar pause = u'\u2016'; // ‖

// The text as it is said: brackets dropped (they only mark what the learner
// is given), line breaks and runs of blanks as one blank, none before a
// punctuation mark.
QString tidied(QStringView text);

} // namespace rivek::aloud
