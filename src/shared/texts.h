// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringView>
#include <array>

// The texts, picture numbers and colours every window shares. None of them
// changes while the program runs.
namespace rivek {

inline constexpr QStringView programTitle = u"  Rivek!";
inline constexpr QStringView lessonSuffix = u"   ---   8. lecke";
inline const QString wrongAnswerText =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
inline const QString accomplishedText =
    QStringLiteral("This exercise has been accomplished. If you want to restart it, click on the "
                   "\"Restart\" button.");
// Line breaks in messages and in the transcript, as the texts write them.
inline const QString lineBreak = QStringLiteral("\r\n");

// The caption of the main menu, or of an exercise window with its own
// suffix (": 1." and so on).
QString lessonTitle(QStringView exerciseSuffix = {});

// What each exercise is, as the main menu's rows tell it, in their order:
// 1, 2a, 2b, 3, 4. A row without a second line has an empty note.
struct ExerciseSummary
{
    QStringView number;
    QStringView title;
    QStringView note;
};
inline constexpr std::array<ExerciseSummary, 5> exerciseSummaries{{
    {u"1", u"Put in the right verb form.", u"(Verbal prefixes and suffixes.)"},
    {u"2a", u"Answer the questions.",
     u"(Verbs with prefixes in affirmative and negative sentences.)"},
    {u"2b", u"Fill in the gaps with the right verb form.", {}},
    {u"3", u"Fill in the gaps according to the pictures.", u"(Verbal and adverbial suffixes)"},
    {u"4", u"Put in the missing words, prefixes and/or suffixes.", {}},
}};

// Open and solved colour of the gap kinds "h", "a", "al" and "t", in that
// order, as "&H" colour texts (0x00BBGGRR). No gap of the stories is of
// kind "a"; its colours stay with the table.
inline constexpr std::array<QStringView, 8> gapColours{
    u"&Hbbccdd", u"&H7799cc", // h
    u"&Hcceecc", u"&H00aa00", // a
    u"&Hbbc0ff", u"&H0000ff", // al
    u"&Hc0eeff", u"&H10BBFF", // t
};

} // namespace rivek
