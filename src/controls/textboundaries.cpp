// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/textboundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace rivek::ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Where the text's items begin, in rising order, 0 first. Each item ends
// where the next begins, the last at the text's end; a start at the end
// itself is an empty last item (the end of the text, or the line after a
// final line break).
std::vector<int> itemStarts(const QString &text, QAccessible::TextBoundaryType boundary,
                            const std::vector<int> &lineStarts)
{
    const int length = int(text.size());
    std::vector<int> starts{0};
    const auto add = [&](int at) {
        if (at > starts.back() && at <= length)
            starts.push_back(at);
    };
    // Every step of the finder moves on or ends the walk, so no text can
    // keep it going round.
    const auto addBoundaries = [&](QTextBoundaryFinder::BoundaryType type, bool wordStartsOnly) {
        QTextBoundaryFinder finder(type, text);
        int previous = 0;
        for (int at = finder.toNextBoundary(); at > previous; at = finder.toNextBoundary()) {
            if (!wordStartsOnly || finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                add(at);
            previous = at;
        }
    };
    switch (boundary) {
    case QAccessible::CharBoundary:
        addBoundaries(QTextBoundaryFinder::Grapheme, false);
        add(length);
        break;
    case QAccessible::WordBoundary:
        addBoundaries(QTextBoundaryFinder::Word, true);
        break;
    case QAccessible::SentenceBoundary:
        addBoundaries(QTextBoundaryFinder::Sentence, false);
        break;
    case QAccessible::LineBoundary:
        if (!lineStarts.empty()) {
            for (const int at : lineStarts)
                add(at);
            break;
        }
        [[fallthrough]];
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < length; ++i) {
            if (isLineBreak(text.at(i)))
                add(i + 1);
        }
        break;
    case QAccessible::NoBoundary:
        break;
    }
    // The end of the text is an item of its own for characters, and for
    // lines after a final line break; else it belongs to the last item.
    const bool byLines =
        boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    if (boundary != QAccessible::CharBoundary && starts.size() > 1 && starts.back() == length &&
        !(byLines && isLineBreak(text.at(length - 1))))
        starts.pop_back();
    return starts;
}

TextItem itemAt(const QString &text, const std::vector<int> &starts, std::size_t index)
{
    const int start = starts[index];
    const int end = index + 1 < starts.size() ? starts[index + 1] : int(text.size());
    return {text.mid(start, end - start), start, end};
}

} // namespace

TextItem textItem(const QString &text, QAccessible::TextBoundaryType boundary, TextItemSide side,
                  int offset, const std::vector<int> &lineStarts)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {};
    const std::vector<int> starts = itemStarts(text, boundary, lineStarts);
    const auto at =
        std::size_t(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1);
    switch (side) {
    case TextItemSide::Before:
        return at == 0 ? TextItem{{}, 0, 0} : itemAt(text, starts, at - 1);
    case TextItemSide::At:
        return itemAt(text, starts, at);
    case TextItemSide::After:
        return at + 1 == starts.size() ? TextItem{{}, length, length}
                                       : itemAt(text, starts, at + 1);
    }
    return {};
}

QString answerTextItem(const QString &text, int caret, QAccessible::TextBoundaryType boundary,
                       TextItemSide side, int offset, int *startOffset, int *endOffset,
                       const std::vector<int> &lineStarts)
{
    if (offset == -1)
        offset = int(text.size());
    else if (offset == -2)
        offset = caret;
    const TextItem item = textItem(text, boundary, side, offset, lineStarts);
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}

} // namespace rivek::ui
