// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringView>

// Tidying and comparing typed answers.
namespace rivek {

// Every run of two or more blanks becomes one blank, in one pass. Only the
// blank itself counts; tabs and line breaks stay.
QString squeezeBlanks(QStringView text);

// The text without leading and trailing blanks (blanks only, as above).
QStringView trimBlanks(QStringView text);

// Exact comparison of a squeezed answer with the expected text: letter case
// and accents count, outer blanks do not.
bool answerMatches(QStringView squeezed, QStringView expected);

} // namespace rivek
