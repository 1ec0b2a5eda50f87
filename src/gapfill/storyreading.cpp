// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/storyreading.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace rivek {

namespace {

// Pieces of one line differ in top by a few twips; lines are 450 or more apart.
constexpr int sameLine = 200;
// Fewer letters than this on one side and the next piece is read too.
constexpr qsizetype enoughText = 6;

struct Placed
{
    StoryPiece piece;
    int left;
    int top;
};

QString pieceText(const StoryData &data, const StoryPiece &piece, std::span<const QString> fixed)
{
    if (piece.isGap)
        return readableText(data.gaps[std::size_t(piece.index)].base);
    return std::size_t(piece.index) < fixed.size() ? readableText(fixed[std::size_t(piece.index)])
                                                   : QString();
}

// "… Kati és Péter [gap] a lakás …".
QString textAroundGap(const StoryData &data, std::span<const StoryPiece> order, int gap,
                      std::span<const QString> fixedTexts)
{
    const QString placeholder = QCoreApplication::translate("rivek::Texts", "[gap]");
    const auto at = std::find_if(order.begin(), order.end(),
                                 [gap](const StoryPiece &p) { return p.isGap && p.index == gap; });
    if (at == order.end())
        return placeholder;
    QStringList before;
    auto back = at;
    while (back != order.begin() && before.join(QString()).size() < enoughText) {
        --back;
        const QString t = pieceText(data, *back, fixedTexts);
        if (!t.isEmpty())
            before.prepend(t);
    }
    QStringList after;
    auto on = at + 1;
    for (; on != order.end() && after.join(QString()).size() < enoughText; ++on) {
        const QString t = pieceText(data, *on, fixedTexts);
        if (!t.isEmpty())
            after.append(t);
    }

    QStringList words = before;
    words.append(placeholder);
    words.append(after);
    QString around = readableText(words.join(u' '));
    if (back != order.begin()) {
        // A sentence's full stop is no part of what is read after the "…".
        while (!around.isEmpty() && (around.front().isPunct() || around.front().isSpace()))
            around.remove(0, 1);
        around.prepend(QStringLiteral("… "));
    }
    if (on != order.end())
        around.append(QStringLiteral(" …"));
    return around;
}

} // namespace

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
        if (p.top - lineTop > sameLine) {
            ++line;
            lineTop = p.top;
        }
        lined.emplace_back(line, p);
    }
    std::stable_sort(lined.begin(), lined.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.left < b.second.left;
    });
    std::vector<StoryPiece> order;
    order.reserve(lined.size());
    for (const auto &entry : lined)
        order.push_back(entry.second.piece);
    return order;
}

QString readableText(QStringView text)
{
    static const QRegularExpression beforePunctuation(QStringLiteral(" ([.,:;!?])"));
    QString t = text.toString().simplified();
    t.replace(beforePunctuation, QStringLiteral("\\1"));
    return t;
}

QString gapName(const StoryData &data, std::span<const StoryPiece> order, int gap,
                std::span<const QString> fixedTexts)
{
    // The story's own words first: the number is what a learner needs least.
    QString around = textAroundGap(data, order, gap, fixedTexts);
    // The story's last stop would stand before the comma.
    if (around.endsWith(u'.'))
        around.chop(1);
    return QCoreApplication::translate("rivek::Texts", "%1, %2 of %3")
        .arg(around)
        .arg(gap + 1)
        .arg(data.gaps.size());
}

} // namespace rivek
