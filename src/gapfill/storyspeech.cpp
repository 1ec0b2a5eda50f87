// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/storyspeech.h"

#include "shared/aloud.h"

#include <QRegularExpression>

namespace rivek {

namespace {

// Stands for the current gap while the story is tidied, so that its place
// is found again in the tidied text.
constexpr QChar currentMark = u'\uE000';

// An open gap is said as a pause whatever it holds, so neither its base form nor a refused attempt
// is heard as part of the story.
QString gapAsSaid(const GapFill &flow, int gap)
{
    return flow.isSolved(gap) ? flow.text(gap) : QString(aloud::pause);
}

// PieceTexts holds only spans, so these vectors must own the strings and outlive each use of
// pieces().
struct TextsNow
{
    std::vector<QString> fixed;
    std::vector<QString> gaps;

    PieceTexts pieces() const { return {fixed, gaps}; }
};

TextsNow textsNow(const GapFill &flow)
{
    TextsNow texts;
    for (const FixedEntry &entry : flow.data().fixed) {
        // Box numbers index the vector directly. Boxes 0 and 3 alone would give four entries, with
        // 1 and 2 left empty.
        if (std::size_t(entry.box) >= texts.fixed.size())
            texts.fixed.resize(std::size_t(entry.box) + 1);
        texts.fixed[std::size_t(entry.box)] = flow.fixedText(entry.box);
    }
    // An open gap counts as its base form, not as what Next last left in it.
    for (int gap = 0; gap < flow.gapCount(); ++gap)
        texts.gaps.push_back(flow.isSolved(gap)
                                 ? flow.text(gap)
                                 : flow.data().gaps[std::size_t(gap)].base.toString());
    return texts;
}

} // namespace

QString gapNameNow(const GapFill &flow, std::span<const StoryPiece> order, int gap)
{
    return gapName(flow.data(), order, gap, textsNow(flow).pieces());
}

std::vector<QString> gapNamesNow(const GapFill &flow, std::span<const StoryPiece> order)
{
    const TextsNow texts = textsNow(flow);
    std::vector<QString> names;
    names.reserve(std::size_t(flow.gapCount()));
    for (int gap = 0; gap < flow.gapCount(); ++gap)
        names.push_back(gapName(flow.data(), order, gap, texts.pieces()));
    return names;
}

bool gapNameReadsBefore(const GapFill &flow, std::span<const StoryPiece> order, int gap, int other)
{
    return namesBefore(order, gap, other, textsNow(flow).pieces());
}

QString storySentenceAloud(const GapFill &flow, std::span<const StoryPiece> order)
{
    QString story;
    for (const StoryPiece &piece : order) {
        if (!piece.isGap)
            story += flow.fixedText(piece.index);
        else if (piece.index == flow.gap())
            story += currentMark;
        else
            story += gapAsSaid(flow, piece.index);
        // The blank keeps neighbouring pieces from running together into one word.
        story += u' ';
    }
    story = aloud::tidied(story);
    // The mark is missing when `order` does not hold the current gap; nothing is said then.
    const qsizetype at = story.indexOf(currentMark);
    if (at < 0)
        return {};
    // From the end of the sentence before to the end of this one.
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]"));
    // With stops at 2 and 9 and the mark at 6, mid(3, 7) takes characters 3 to 9, closing stop
    // included. With no stop before the mark, `before` is -1 and the cut begins at 0.
    const qsizetype before = story.lastIndexOf(sentenceEnd, at);
    qsizetype after = story.indexOf(sentenceEnd, at);
    if (after < 0)
        after = story.size() - 1;
    QString sentence = story.mid(before + 1, after - before).trimmed();
    // Put in after the cut, so a full stop inside this gap's own answer cannot end the sentence
    // early.
    sentence.replace(currentMark, gapAsSaid(flow, flow.gap()));
    return sentence;
}

QString storyPhraseAloud(const GapFill &flow, int gap)
{
    return aloud::tidied(flow.text(gap));
}

} // namespace rivek
