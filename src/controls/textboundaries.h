// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

namespace rivek::ui {

// Which item a screen reader asks for, seen from an offset.
enum class TextItemSide
{
    Before,
    At,
    After
};

// A piece of a text and where it lies: an empty piece at -1 is no piece at all.
struct TextItem
{
    QString text;
    int start = -1;
    int end = -1;
};

// The character, word, sentence, line or paragraph before, at or after an
// offset, as screen readers read them from a text field: a word runs from
// its start to the next word's start, blanks and stops included, a sentence
// likewise; the end of the text belongs to the last word, sentence or line,
// and after a final line break to an empty last line. Offsets 0 to the
// text's length are asked about; any other gets no piece.
// Line starts, where given, are the offsets the text is wrapped at, the
// first 0; without them a line is a paragraph.
TextItem textItem(const QString &text, QAccessible::TextBoundaryType boundary, TextItemSide side,
                  int offset, const std::vector<int> &lineStarts = {});

// The piece as a text interface hands it over: an offset of -1 is the end
// of the text, -2 the caret, as readers ask.
QString answerTextItem(const QString &text, int caret, QAccessible::TextBoundaryType boundary,
                       TextItemSide side, int offset, int *startOffset, int *endOffset,
                       const std::vector<int> &lineStarts = {});

} // namespace rivek::ui
