// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/commutestory.h"

namespace rivek {

namespace {

// Gaps 7, 14 and 23 show other runs of blanks at load than after Restart.
// The story has no strip of drawings.
// clang-format off
constexpr std::array<GapEntry, commute::gapCount> gaps{{
    {u"mérnök", u"mérnök", u"al", noPicture, {u"mérnök", u"mérnök vagyok", u"mérnök vagy"}, 1440, 1080, 2295},
    {u"egy budapesti gyár", u"egy budapesti gyár", u"h", noPicture, {u"egy budapesti gyárban", u"egy budapesti gyárban", u"egy budapesti gyárban"}, 3720, 1080, 2655},
    {u"dolgoz", u"dolgoz", u"al", noPicture, {u"dolgozik", u"dolgozom", u"dolgozol"}, 7320, 1080, 1455},
    {u"utaz", u"utaz", u"al", noPicture, {u"utazik", u"utazom", u"utazol"}, 1440, 1530, 975},
    {u"lak", u"lak", u"al", noPicture, {u"lakik", u"lakom", u"laksz"}, 4200, 1530, 1095, true},
    {u"a gyár", u"a gyár", u"h", noPicture, {u"a gyártól", u"a gyártól", u"a gyártól"}, 5280, 1530, 1455},
    {u"hét óra", u"hét óra", u"h", noPicture, {u"hét órakor", u"hét órakor", u"hét órakor"}, 120, 2010, 1335},
    {u"kel   fel", u"kel    fel", u"al", noPicture, {u"kel fel", u"kelek fel", u"kelsz fel"}, 6240, 2010, 1095},
    {u"lép", u"lép", u"al", noPicture, {u"lép ki", u"lépek ki", u"lépsz ki"}, 120, 2475, 1575},
    {u"a ház", u"a ház", u"h", noPicture, {u"a házból", u"a házból", u"a házból"}, 1680, 2475, 1215},
    {u". Odamegy", u". Odamegy", u"al", noPicture, {u". Odamegy", u". Odamegyek", u". Odamész"}, 2880, 2475, 1815},
    {u"a villamosmegálló", u"a villamosmegálló", u"h", noPicture, {u"a villamosmegállóhoz", u"a villamosmegállóhoz", u"a villamosmegállóhoz"}, 4680, 2475, 2415},
    {u"száll", u"száll", u"al", noPicture, {u"felszáll", u"felszállok", u"felszállsz"}, 7680, 2475, 1335},
    {u"a villamos", u"a villamos", u"h", noPicture, {u"a villamoson", u"a villamoson", u"a villamoson"}, 4560, 2955, 1575},
    {u"nem ül     le", u"nem ül    le", u"al", noPicture, {u"nem ül le", u"nem ülök le", u"nem ülsz le"}, 7080, 2955, 1695},
    {u"A 6-os villamos", u"A 6-os villamos", u"h", noPicture, {u"A 6-os villamosról", u"A 6-os villamosról", u"A 6-os villamosról"}, 120, 3420, 2415, true},
    {u"a Nyugati pályaudvar", u"a Nyugati pályaudvar", u"h", noPicture, {u"a Nyugati pályaudvarnál", u"a Nyugati pályaudvarnál", u"a Nyugati pályaudvarnál"}, 2520, 3420, 3135, true},
    {u"átszáll", u"átszáll", u"al", noPicture, {u"átszáll", u"átszállok", u"átszállsz"}, 5640, 3420, 1335, true},
    {u"a 3-as metró", u"a 3-as metró", u"h", noPicture, {u"a 3-as metróra", u"a 3-as metróra", u"a 3-as metróra"}, 6960, 3420, 1815, true},
    {u"száll", u"száll", u"al", noPicture, {u"átszáll", u"átszállok", u"átszállsz"}, 3360, 3900, 1455},
    {u"száll", u"száll", u"al", noPicture, {u"száll le", u"szállok le", u"szállsz le"}, 120, 4320, 1455},
    {u"a gyár", u"a gyár", u"h", noPicture, {u"a gyárhoz", u"a gyárhoz", u"a gyárhoz"}, 5400, 4320, 1335},
    {u"megy", u"megy", u"al", noPicture, {u"megy", u"megyek", u"mész"}, 120, 4845, 1455},
    {u"lép    be", u"lép   be", u"al", noPicture, {u"lép be", u"lépek be", u"lépsz be"}, 3810, 4845, 1575},
    {u"a gyár", u"a gyár", u"h", noPicture, {u"a gyárba", u"a gyárba", u"a gyárba"}, 5370, 4845, 1455},
}};

// Line by line, left to right. Left, top, width in twips.
constexpr std::array<FixedEntry, 19> fixed{{
    {0, u"Nagy János\r\n", 120, 1080, 1365},
    {2, u".   Sokat", 6360, 1080, 975, true},
    {8, u" ,", 8760, 1080, 255},
    {3, u"és sokat", 120, 1530, 1335},
    {4, u",   mert messze", 2400, 1530, 1815},
    {5, u".   A munka reggel", 6720, 1530, 2175},
    {6, u"kezdődik a gyárban. Ő mindennap fél hatkor\r\n", 1440, 2010, 4815},
    {7, u", és hat órakor\r\n", 7320, 2010, 1695},
    {10, u",   és", 7080, 2475, 615},
    {11, u"a 6-os villamosra. Mindig sok ember van\r\n", 120, 2955, 4455},
    {12, u",  ezért", 6120, 2955, 975},
    {1, u".\r\n", 8760, 2955, 255, false, true},
    {13, u".\r\n", 8760, 3420, 255, false, true},
    {14, u"A metróról pedig Kispesten\r\n", 105, 3900, 3270},
    {15, u"a 93-as autóbuszra. 6 óra 55 perckor\r\n", 4800, 3900, 4215},
    {16, u"a 93-asról. A buszmegálló közel van\r\n", 1560, 4320, 3855},
    {18, u".   Innen már gyalog", 6720, 4320, 2295},
    {19, u".  Pontosan 7 órakor", 1560, 4845, 2250},
    {22, u".\r\n", 6840, 4845, 255, false, true},
}};
// clang-format on

} // namespace

namespace commute {

// Everything the rest of the program reads of exercise 4 goes out through this object; the two
// tables above stay private to the file. A subject is an index, 0, 1 or 2, and the forms of a gap,
// the subject texts and the subject names keep the same order. With subject 1, box 0 becomes
// "(Én)", box 6 says "Én mindennap" and gap 0 wants "mérnök vagyok". The subject texts are found
// by box number, not by place in the table. The 1 near the end is the gap focused when the window
// is shown; no picture count follows, as every gap has noPicture.
const StoryData data{
    gaps,
    fixed,
    {{{0, {u"Nagy János", u"(Én)", u"(Te)"}},
      {6,
       {u"kezdődik a gyárban. Ő mindennap fél hatkor",
        u"kezdődik a gyárban. Én mindennap fél hatkor",
        u"kezdődik a gyárban. Te mindennap fél hatkor"}}}},
    {u"Nagy János", u"én", u"te"},
    u": 4.",
    QT_TRANSLATE_NOOP("rivek::Texts", "4.  Put in the missing words, prefixes and/or suffixes."),
    1,
};

// The macro only marks the text for Qt's translation tools and leaves it in English here;
// GapFill::next translates it when the advice is given. The two literals join into one source
// string, and translations are looked up by that whole string, so changing one letter or blank
// loses the existing translations. The header's extern declaration gives this const its external
// linkage, so the include above has to stay.
const QUtf8StringView ikAdvice =
    QT_TRANSLATE_NOOP("rivek::Texts", "In the case of the \"-ik\" verbs this is an acceptable "
                                      "form but the suffix with \"m\" is preferable. Correct it.");

} // namespace commute

// GapFill::next asks this only after the typed text has failed to match the target, so a right
// answer never gets here. In gap 2 under subject 1 the target is "dolgozom": "dolgozok" fails that
// comparison, ends in "ok" and brings the advice, while the gap stays open with nothing counted
// and the focus not moved on. One look at the ending serves all three verbs. The gap numbers count
// from 0 and must follow the table if a row is inserted before them. Verbs whose proper form ends
// in "ok", such as "felszállok" in gap 12, match their target first.
Recheck CommuteStory::recheck(int gap, int subject, QStringView squeezed) const
{
    // The squeezed text, not trimmed: "dolgozok " ends in a blank and is simply wrong.
    if ((gap == 2 || gap == 3 || gap == 4) && squeezed.endsWith(u"ok") && subject == 1)
        return {Recheck::Verdict::Advise, commute::ikAdvice};
    // No second opinion: the answer stays wrong and GapFill::next rejects it. This also covers the
    // three "-ik" gaps under the other subjects, so "dolgozok" is refused where "dolgozik" or
    // "dolgozol" is wanted.
    return {};
}

} // namespace rivek
