// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/storyreading.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace rivek {

namespace {

// Pieces of one line differ in top by a few twips; lines are 450 or more apart.
constexpr int sameLine = 200;
// Words read on either side of a gap in its name: enough to know where it
// stands, few enough to be said in a moment.
constexpr qsizetype wordsEachSide = 2;

// A piece with its position, needed only while sorting; readingOrder() drops the position at the
// end.
struct Placed
{
    StoryPiece piece;
    int left;
    int top;
};

bool isWord(QStringView token)
{
    return std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

qsizetype wordCount(const QStringList &tokens)
{
    return std::count_if(tokens.begin(), tokens.end(), isWord);
}

QStringList pieceWords(const StoryPiece &piece, const PieceTexts &texts)
{
    const std::span<const QString> shown = piece.isGap ? texts.gaps : texts.fixed;
    if (piece.index < 0 || std::size_t(piece.index) >= shown.size())
        return {};
    return readableText(shown[std::size_t(piece.index)]).split(u' ', Qt::SkipEmptyParts);
}

bool endsSentence(QStringView token)
{
    return token.endsWith(u'.') || token.endsWith(u'!') || token.endsWith(u'?');
}

struct Around
{
    QString text;
    std::vector<int> gapsBefore; // the gaps read before the gap
};

// "… Kati és Péter [gap] a lakás …": words of the gap's own sentence, a
// neighbouring gap's text whole once it is begun.
Around textAroundGap(std::span<const StoryPiece> order, int gap, const PieceTexts &texts)
{
    const QString placeholder = QCoreApplication::translate("rivek::Texts", "[gap]");
    const auto at = std::find_if(order.begin(), order.end(),
                                 [gap](const StoryPiece &p) { return p.isGap && p.index == gap; });
    if (at == order.end())
        return {placeholder, {}};
    Around around;

    QStringList before;
    bool moreBefore = false;
    for (auto back = at; back != order.begin() && !moreBefore;) {
        --back;
        QStringList words = pieceWords(*back, texts);
        const qsizetype taken = before.size();
        while (!words.isEmpty() && !endsSentence(words.back()) &&
               (wordCount(before) < wordsEachSide || (back->isGap && before.size() > taken)))
            before.prepend(words.takeLast());
        if (back->isGap && before.size() > taken)
            around.gapsBefore.push_back(back->index);
        moreBefore =
            !words.isEmpty() || (wordCount(before) >= wordsEachSide && back != order.begin());
    }

    QStringList after;
    bool moreAfter = false;
    bool sentenceDone = false;
    for (auto on = at + 1; on != order.end() && !moreAfter && !sentenceDone; ++on) {
        QStringList words = pieceWords(*on, texts);
        const qsizetype taken = after.size();
        while (!words.isEmpty() && !sentenceDone &&
               (wordCount(after) < wordsEachSide || (on->isGap && after.size() > taken))) {
            sentenceDone = endsSentence(words.front());
            after.append(words.takeFirst());
        }
        moreAfter = !sentenceDone && (!words.isEmpty() ||
                                      (wordCount(after) >= wordsEachSide && on + 1 != order.end()));
    }

    // A comma is no part of what is read after the "…"; a gap that begins
    // its sentence has no "…" before it.
    while (!before.isEmpty() && !isWord(before.front()))
        before.removeFirst();
    QString text = readableText((before + QStringList{placeholder} + after).join(u' '));
    if (moreBefore && !before.isEmpty())
        text.prepend(QStringLiteral("… "));
    if (moreAfter)
        text.append(QStringLiteral(" …"));
    around.text = text;
    return around;
}

} // namespace

// Sorts by top, cuts the result into lines, then sorts each line by left edge.
std::vector<StoryPiece> readingOrder(const StoryData &data)
{
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < data.gaps.size(); ++i)
        placed.push_back({{true, int(i)}, data.gaps[i].left, data.gaps[i].top});
    for (const FixedEntry &entry : data.fixed)
        placed.push_back({{false, entry.box}, entry.left, entry.top});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.top < b.top; });
    // Each line takes the pieces that start close below its first one.
    int lineTop = placed.empty() ? 0 : placed.front().top;
    int line = 0;
    std::vector<std::pair<int, Placed>> lined;
    for (const Placed &p : placed) {
        // Measured from the line's first piece, not the previous one, so small steps cannot chain:
        // tops 1000, 1150 and 1250 give a line of two and a new line, as 250 is over 200.
        if (p.top - lineTop > sameLine) {
            ++line;
            lineTop = p.top;
        }
        lined.emplace_back(line, p);
    }
    // The line number comes first. Comparing tops with a tolerance here instead would not be a
    // consistent order, which the sort requires.
    std::stable_sort(lined.begin(), lined.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.left < b.second.left;
    });
    std::vector<StoryPiece> order;
    order.reserve(lined.size());
    for (const auto &entry : lined)
        order.push_back(entry.second.piece);
    return order;
}

// simplified() runs first: it turns the CR LF and runs of blanks into single blanks, so the
// pattern has just one blank to look for. "ház  ." becomes "ház ." and then "ház.".
QString readableText(QStringView text)
{
    static const QRegularExpression beforePunctuation(QStringLiteral(" ([.,:;!?])"));
    QString t = text.toString().simplified();
    t.replace(beforePunctuation, QStringLiteral("\\1"));
    return t;
}

QString gapName(const StoryData &data, std::span<const StoryPiece> order, int gap,
                const PieceTexts &texts)
{
    // The story's own words first: the number is what a learner needs least.
    QString around = textAroundGap(order, gap, texts).text;
    // The story's last stop would stand before the comma.
    if (around.endsWith(u'.'))
        around.chop(1);
    // The total is said once, by the first gap, which has the focus as the
    // window opens: on every gap it would cost more than a second of speech.
    if (gap == 0)
        return QCoreApplication::translate("rivek::Texts", "%1, %2 of %3")
            .arg(around)
            .arg(gap + 1)
            .arg(data.gaps.size());
    return QCoreApplication::translate("rivek::Texts", "%1, %2").arg(around).arg(gap + 1);
}

bool namesBefore(std::span<const StoryPiece> order, int gap, int other, const PieceTexts &texts)
{
    const std::vector<int> before = textAroundGap(order, gap, texts).gapsBefore;
    return std::find(before.begin(), before.end(), other) != before.end();
}

} // namespace rivek
