// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <array>

// The texts, picture numbers and colours every window shares. None of them
// changes while the program runs.
namespace rivek {

inline constexpr QStringView programTitle = u"  Rivek!";
inline constexpr QStringView lessonSuffix = u"   ---   8. lecke";
// The two messages in English; a window shows them through translated().
inline const QString wrongAnswerText = QStringLiteral(QT_TRANSLATE_NOOP(
    "rivek::Texts", "Sorry, it's wrong. Try again. Pay attention to the spelling too."));
inline const QString accomplishedText = QStringLiteral(QT_TRANSLATE_NOOP(
    "rivek::Texts", "This exercise has been accomplished. If you want to restart it, click on the "
                    "\"Restart\" button."));
// Line breaks in messages and in the transcript, as the texts write them.
inline const QString lineBreak = QStringLiteral("\r\n");

// An interface text of the tables here, marked with
// QT_TRANSLATE_NOOP("rivek::Texts", ...), in the learner's language. Without
// a translation it is the English text itself.
QString translated(QUtf8StringView english);
QString translated(const QString &english);

// The caption of the main menu, or of an exercise window with its own
// suffix (": 1." and so on).
QString lessonTitle(QStringView exerciseSuffix = {});

// What each exercise is, as the main menu's rows tell it, in their order:
// 1, 2a, 2b, 3, 4. A row without a second line has an empty note. The
// texts are English, for translated(); goTo is a whole sentence per number
// because a language may inflect around the number (Hungarian "a"/"az").
struct ExerciseSummary
{
    QStringView number;
    QUtf8StringView title;
    QUtf8StringView note;
    QUtf8StringView goTo; // %1 the title, %2 the note
};
inline constexpr std::array<ExerciseSummary, 5> exerciseSummaries{{
    {u"1", QT_TRANSLATE_NOOP("rivek::Texts", "Put in the right verb form."),
     QT_TRANSLATE_NOOP("rivek::Texts", "(Verbal prefixes and suffixes.)"),
     QT_TRANSLATE_NOOP("rivek::Texts", "Go to exercise 1: %1 %2")},
    {u"2a", QT_TRANSLATE_NOOP("rivek::Texts", "Answer the questions."),
     QT_TRANSLATE_NOOP("rivek::Texts",
                       "(Verbs with prefixes in affirmative and negative sentences.)"),
     QT_TRANSLATE_NOOP("rivek::Texts", "Go to exercise 2a: %1 %2")},
    {u"2b", QT_TRANSLATE_NOOP("rivek::Texts", "Fill in the gaps with the right verb form."), "",
     QT_TRANSLATE_NOOP("rivek::Texts", "Go to exercise 2b: %1 %2")},
    {u"3", QT_TRANSLATE_NOOP("rivek::Texts", "Fill in the gaps according to the pictures."),
     QT_TRANSLATE_NOOP("rivek::Texts", "(Verbal and adverbial suffixes)"),
     QT_TRANSLATE_NOOP("rivek::Texts", "Go to exercise 3: %1 %2")},
    {u"4", QT_TRANSLATE_NOOP("rivek::Texts", "Put in the missing words, prefixes and/or suffixes."),
     "", QT_TRANSLATE_NOOP("rivek::Texts", "Go to exercise 4: %1 %2")},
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
