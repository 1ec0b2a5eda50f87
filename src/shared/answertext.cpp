// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/answertext.h"

namespace rivek {

// Squeezes runs of blanks in a typed answer, and trims the outer ones when comparing: "  a   b "
// becomes " a b ", which matches "a b".
QString squeezeBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool lastWasBlank = false;
    for (const QChar c : text) {
        const bool blank = c == u' ';
        if (!(blank && lastWasBlank))
            out.append(c);
        lastWasBlank = blank;
    }
    return out;
}

// The result points into the caller's text, which must outlive it. Text of blanks alone gives an
// empty view.
QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// `expected` is not trimmed, so it must carry no outer blanks.
bool answerMatches(QStringView squeezed, QStringView expected)
{
    return trimBlanks(squeezed) == expected;
}

} // namespace rivek
