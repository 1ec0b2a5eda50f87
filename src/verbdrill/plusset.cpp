// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/plusset.h"

namespace rivek::plusset {

namespace {

// Both ends belong to the range. The default runs backwards so that no number can satisfy both
// tests in inRanges(); a default of zeros would make each unused slot claim item 0.
struct Range
{
    int first = -1;
    int last = -2; // an unused slot holds no item
};

using Ranges = std::array<Range, 5>;

struct VerbRow
{
    Ranges items;
    VerbChoice choice;
};

struct PrefixRow
{
    QStringView prefix;
    Ranges items;
};

// Items 0 to 71 each stand in exactly one row here and in one row of prefixRows, so the order of
// rows does not matter; keep both tables complete when adding an item. The number before the verbs
// must match how many are listed, because callers read only that many.
const VerbRow verbRows[] = {
    {{{{0, 0}, {11, 11}, {13, 13}}}, {3, {u"megy", u"jön", u"lép"}}},
    {{{{1, 1}, {66, 66}}}, {4, {u"megy", u"szalad", u"jön", u"sétál"}}},
    {{{{2, 2}, {46, 49}}}, {4, {u"megy", u"lép", u"jön", u"szalad"}}},
    {{{{3, 3}, {67, 68}}}, {3, {u"megy", u"jön", u"szalad"}}},
    {{{{4, 6}, {70, 70}}}, {1, {u"megy"}}},
    {{{{7, 7}, {42, 45}}}, {4, {u"megy", u"szalad", u"siet", u"sétál"}}},
    {{{{8, 10}}}, {1, {u"lép"}}},
    {{{{12, 12}, {19, 29}, {38, 41}}}, {2, {u"lép", u"megy"}}},
    {{{{14, 18}, {50, 65}}}, {1, {u"száll"}}},
    {{{{30, 37}}}, {3, {u"megy", u"lép", u"szalad"}}},
    {{{{69, 69}, {71, 71}}}, {5, {u"megy", u"szalad", u"jön", u"sétál", u"siet"}}},
};

const PrefixRow prefixRows[] = {
    {u"be", {{{0, 0}, {8, 8}, {15, 15}, {19, 29}, {56, 56}}}},
    {u"fel", {{{1, 1}, {9, 9}, {14, 14}, {50, 52}}}},
    {u"ki", {{{2, 2}, {13, 13}, {16, 16}, {46, 49}, {57, 57}}}},
    {u"le", {{{3, 3}, {10, 10}, {17, 17}, {53, 55}, {66, 66}}}},
    {u"el", {{{4, 4}, {11, 11}, {38, 41}}}},
    {u"haza", {{{5, 5}, {67, 68}}}},
    {u"vissza", {{{6, 6}, {69, 71}}}},
    {u"át", {{{7, 7}, {18, 18}, {42, 45}, {58, 65}}}},
    {u"oda", {{{12, 12}, {30, 37}}}},
};

bool inRanges(const Ranges &ranges, int item)
{
    for (const Range &r : ranges) {
        if (item >= r.first && item <= r.last)
            return true;
    }
    return false;
}

// Lives as long as the program, so verbsOf() can return a reference to it. Its count of 0 makes a
// loop over the verbs run zero times.
const VerbChoice noVerb{0, {}};

struct SuffixRow
{
    std::array<QStringView, 3> verbs;
    std::array<QStringView, 6> suffixes; // persons 1..6
};

// The rows follow Hungarian vowel harmony: back vowels, unrounded front vowels, rounded front
// vowels.
const SuffixRow suffixRows[] = {
    {{{u"száll", u"szalad", u"sétál"}}, {{u"ok", u"sz", u"", u"unk", u"tok", u"nak"}}},
    {{{u"siet", u"megy", u"lép"}}, {{u"ek", u"sz", u"", u"ünk", u"tek", u"nek"}}},
    {{{u"jön"}}, {{u"ök", u"sz", u"", u"ünk", u"tök", u"nek"}}},
};

} // namespace

const VerbChoice &verbsOf(int item)
{
    for (const VerbRow &row : verbRows) {
        if (inRanges(row.items, item))
            return row.choice;
    }
    return noVerb;
}

QStringView prefixOf(int item)
{
    for (const PrefixRow &row : prefixRows) {
        if (inRanges(row.items, item))
            return row.prefix;
    }
    return {};
}

// Success is the return value, because an empty suffix is valid for person 3. On false, `suffix`
// is left untouched.
bool suffixFor(QStringView verb, int person, QStringView &suffix)
{
    if (person < 1 || person > 6)
        return false;
    for (const SuffixRow &row : suffixRows) {
        for (QStringView v : row.verbs) {
            // The row of "jön" leaves two slots empty; without the first test an empty verb would
            // match them.
            if (!v.isEmpty() && v == verb) {
                suffix = row.suffixes[static_cast<std::size_t>(person - 1)];
                return true;
            }
        }
    }
    return false;
}

// Gives the stem that suffixFor()'s ending is joined to: "men" + "tek" is "mentek", "jös" + "sz"
// is "jössz".
QStringView stemFor(QStringView verb, int person)
{
    if (verb == u"megy") {
        if (person == 2)
            return u"mé";
        if (person == 5 || person == 6)
            return u"men";
    } else if (verb == u"jön") {
        if (person == 1 || person == 4)
            return u"jöv";
        if (person == 2)
            return u"jös";
        if (person == 5)
            return u"jöt";
    }
    // Regular verbs, and the remaining persons of these two, use the verb itself. This is the
    // caller's own view, so its text must outlive the result.
    return verb;
}

} // namespace rivek::plusset
