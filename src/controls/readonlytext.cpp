// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/readonlytext.h"

#include "controls/textaccessible.h"
#include "controls/textboundaries.h"

namespace rivek::ui {

// Answers a screen reader by fetching wholeText() afresh on each call and handing it to the shared
// range and boundary helpers, so nothing is kept between calls.
QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    // For "abc", 1 to -1 gives "bc"; offsets out of range are clamped.
    return textRange(wholeText(), startOffset, endOffset);
}

int ReadOnlyText::characterCount() const
{
    // UTF-16 units, as the offsets are: a surrogate pair counts as two.
    return int(wholeText().size());
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int *startOffset, int *endOffset) const
{
    // The caret is given as 0, so an offset of -2 reads from the start.
    return answerTextItem(wholeText(), 0, boundary, TextItemSide::Before, offset, startOffset,
                          endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                   int *startOffset, int *endOffset) const
{
    // Without line starts, a line is a whole paragraph.
    return answerTextItem(wholeText(), 0, boundary, TextItemSide::At, offset, startOffset,
                          endOffset);
}

QString ReadOnlyText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                      int *startOffset, int *endOffset) const
{
    // From the last item: empty, both offsets at the text's length.
    return answerTextItem(wholeText(), 0, boundary, TextItemSide::After, offset, startOffset,
                          endOffset);
}

void ReadOnlyText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

} // namespace rivek::ui
