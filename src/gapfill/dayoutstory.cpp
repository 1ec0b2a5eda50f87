// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/dayoutstory.h"

namespace rivek {

namespace {

// Text at load and base form are the same in this story. After the kind, the
// strip position of the drawing the gap's sentence tells.
// clang-format off
constexpr std::array<GapEntry, dayout::gapCount> gaps{{
    {u"Kilenc", u"Kilenc", u"h", 0, {u"Kilenckor", u"Kilenckor", u"Kilenckor"}, 120, 1920, 1215},
    {u"kilép", u"kilép", u"al", 0, {u"kilép", u"kilépünk", u"kiléptek"}, 2640, 1920, 1215},
    {u"a lakás", u"a lakás", u"h", 0, {u"a lakásból", u"a lakásból", u"a lakásból"}, 3840, 1920, 1215},
    {u"beül", u"beül", u"al", 1, {u"beülnek", u"beülünk", u"beültök"}, 6360, 1920, 975},
    {u"az autó", u"az autó", u"h", 1, {u"az autóba", u"az autóba", u"az autóba"}, 7320, 1920, 1335},
    {u"felmegy", u"felmegy", u"al", 2, {u"felmennek", u"felmegyünk", u"felmentek"}, 120, 2400, 1455},
    {u"a hegy", u"a hegy", u"h", 2, {u"a hegyre", u"a hegyre", u"a hegyre"}, 1560, 2400, 1215},
    {u"kiszáll", u"kiszáll", u"al", 3, {u"kiszállnak", u"kiszállunk", u"kiszálltok"}, 3360, 2400, 1335},
    {u"az autó", u"az autó", u"h", 3, {u"az autóból", u"az autóból", u"az autóból"}, 4680, 2400, 1095},
    {u"sétál", u"sétál", u"al", 4, {u"sétálnak", u"sétálunk", u"sétáltok"}, 6240, 2400, 1095},
    {u"a fák", u"a fák", u"h", 4, {u"a fák között", u"a fák között", u"a fák között"}, 7320, 2400, 1455},
    {u"leül", u"leül", u"al", 5, {u"leülnek", u"leülünk", u"leültök"}, 960, 2880, 1095},
    {u"egy pad", u"egy pad", u"h", 5, {u"egy padra", u"egy padra", u"egy padra"}, 2040, 2880, 1335},
    {u"pihen", u"pihen", u"al", 5, {u"pihennek", u"pihenünk", u"pihentek"}, 3600, 2880, 1215},
    {u"beszélget", u"beszélget", u"al", 5, {u"beszélgetnek", u"beszélgetünk", u"beszélgettek"}, 6240, 2880, 1455},
    {u"Dél", u"Dél", u"h", 6, {u"Délben", u"Délben", u"Délben"}, 7920, 2880, 1095},
    {u"bemegy", u"bemegy", u"al", 6, {u"bemennek", u"bemegyünk", u"bementek"}, 120, 3360, 1575},
    {u"egy büfé", u"egy büfé", u"h", 6, {u"egy büfébe", u"egy büfébe", u"egy büfébe"}, 1680, 3360, 1455},
    {u"eszik", u"eszik", u"al", 7, {u"esznek", u"eszünk", u"esztek"}, 3720, 3360, 1215},
    {u"egy szendvics", u"egy szendvics", u"t", 7, {u"egy szendvicset", u"egy szendvicset", u"egy szendvicset"}, 4920, 3360, 1815},
    {u"egy kóla", u"egy kóla", u"t", 7, {u"egy kólát", u"egy kólát", u"egy kólát"}, 7560, 3360, 1455},
    {u"kér", u"kér", u"al", 7, {u"kér", u"kér", u"kér"}, 120, 3840, 1335},
    {u"egy sör", u"egy sör", u"t", 7, {u"egy sört", u"egy sört", u"egy sört"}, 3360, 3840, 1335},
    {u"iszik", u"iszik", u"al", 7, {u"iszik", u"iszom", u"iszol"}, 4680, 3840, 1215},
    {u"Fél egy", u"Fél egy", u"h", 8, {u"Fél egykor", u"Fél egykor", u"Fél egykor"}, 6120, 3840, 1575},
    {u"kijön", u"kijön", u"al", 8, {u"kijönnek", u"kijövünk", u"kijöttök"}, 7680, 3840, 1335},
    {u"a büfé", u"a büfé", u"h", 8, {u"a büféből", u"a büféből", u"a büféből"}, 120, 4320, 1095},
    {u"Visszamegy", u"Visszamegy", u"al", 9, {u"Visszamennek", u"Visszamegyünk", u"Visszamentek"}, 1440, 4320, 1695},
    {u"az autó", u"az autó", u"h", 9, {u"az autóhoz", u"az autóhoz", u"az autóhoz"}, 3120, 4320, 1215},
    {u"beül", u"beül", u"al", 9, {u"beülnek", u"beülünk", u"beültök"}, 4560, 4320, 1215},
    {u"lejön", u"lejön", u"al", 9, {u"lejönnek", u"lejövünk", u"lejöttök"}, 6240, 4320, 1215},
    {u"a hegy", u"a hegy", u"h", 9, {u"a hegyről", u"a hegyről", u"a hegyről"}, 7440, 4320, 1335},
    {u"Visszamegy", u"Visszamegy", u"al", 10, {u"Visszamennek", u"Visszamegyünk", u"Visszamentek"}, 120, 4800, 1815},
    {u"a város", u"a város", u"h", 10, {u"a városba", u"a városba", u"a városba"}, 1920, 4800, 1335},
    {u"3 óra", u"3 óra", u"h", 11, {u"3 órakor", u"3 órakor", u"3 órakor"}, 4560, 4800, 975},
    {u"hazaérkezik", u"hazaérkezik", u"al", 11, {u"érkeznek haza", u"érkezünk haza", u"érkeztek haza"}, 5520, 4800, 1815},
}};
// clang-format on

// In reading order. Left, top, width in twips.
constexpr std::array<FixedEntry, 21> fixed{{
    {0, u"Kati és Péter", 1320, 1965, 1365},
    {1, u" . A ház előtt", 5040, 1965, 1335, true},
    {2, u", és", 8640, 1950, 375},
    {3, u" . Ott", 2760, 2430, 615},
    {4, u", és", 5775, 2445, 495},
    {19, u".\r\n", 8760, 2460, 255, false, true},
    {5, u" Azután", 135, 2895, 855},
    {6, u" :", 3360, 2925, 255},
    {7, u"egy kicsit, és", 4800, 2925, 1455},
    {8, u".\r\n", 7680, 2955, 255},
    {9, u",   és", 3120, 3420, 615},
    {10, u" . Kati", 6720, 3405, 855},
    {11, u",  de Péter inkább", 1440, 3900, 1935},
    {12, u".\r\n", 5880, 3885, 255},
    {13, u".", 960, 4320, 270},
    {20, u".\r\n", 1200, 4380, 255},
    {14, u", ", 4320, 4365, 255},
    {15, u", és", 5760, 4365, 495},
    {16, u". ", 8760, 4350, 255},
    {17, u".  Pontosan ", 3225, 4860, 1335},
    {18, u".\r\n", 7320, 4860, 255},
}};

} // namespace

namespace dayout {

// Subject 0, 1 or 2 picks the same column in the gap forms, the subject texts and the subject
// names, so the three must keep one order. Box 11 changes along with box 0 because the sentence
// there is about one of the two people: under subject 1 it reads ", de én inkább", and gap 23
// after it wants the singular "iszom", though most verbs of the story are plural. Gap 21 is "kér"
// in all three columns, since box 10 names Kati whatever the subject. The 0 is the gap focused
// when the window is shown, and the picture count gives the strip its length.
const StoryData data{
    gaps,
    fixed,
    {{{0, {u"Kati és Péter", u"Kati és én", u"Kati és te"}},
      {11, {u", de Péter inkább", u", de én inkább", u", de te inkább"}}}},
    {u"Kati és Péter", u"Kati és én", u"Kati és te"},
    u": 3.",
    // The blanks make the label break between the two halves.
    QT_TRANSLATE_NOOP("rivek::Texts", "3.  Put in the missing              words and suffixes."),
    0,
    pictureCount,
};

// The position is the same number that a gap carries after its kind in the table above, counted
// from 0. The view returned points into a string literal, which lives as long as the program, so a
// caller may keep it. It is the English source text and still has to be translated.
QUtf8StringView pictureText(int position)
{
    // The order is that of the strip, so a drawing that moves takes its text with it. The array's
    // size is fixed by pictureCount: a text too many does not compile, but a missing one does, and
    // leaves an empty view at the end.
    static constexpr std::array<QUtf8StringView, pictureCount> texts{
        QT_TRANSLATE_NOOP("rivek::Texts", "Nine o'clock: Kati and Péter come out of their house"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Kati and Péter go to the car and get in"),
        QT_TRANSLATE_NOOP("rivek::Texts", "The car drives up a wooded hill"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Kati and Péter get out of the car by the woods"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Kati and Péter walk among the trees"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Kati and Péter sit on a bench and talk"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Noon: Kati and Péter go into a buffet"),
        QT_TRANSLATE_NOOP("rivek::Texts", "In the buffet Kati holds a glass, Péter a bottle"),
        QT_TRANSLATE_NOOP("rivek::Texts",
                          "Half past twelve: Kati and Péter come out of the buffet"),
        QT_TRANSLATE_NOOP("rivek::Texts", "The car drives down the hill"),
        QT_TRANSLATE_NOOP("rivek::Texts", "The car drives back to the town"),
        QT_TRANSLATE_NOOP("rivek::Texts", "Three o'clock: Kati and Péter go into their house"),
    };
    // Tested before the cast below: a negative int turns into a huge index there, and the array's
    // operator[] does not check its range. With 12 drawings the valid positions are 0 to 11; -1
    // and 12 both give an empty view.
    if (position < 0 || position >= pictureCount)
        return {};
    // Position 6, for example, gives the text for noon and the buffet, the drawing of gaps 15 to
    // 17 ("Délben", "bemennek", "egy büfébe").
    return texts[static_cast<std::size_t>(position)];
}

} // namespace dayout

// Called by GapFill::next once the typed text has failed to match the table's form. For gap 1
// under subject 0 that form is the singular "kilép", and the table holds one form for each
// subject, so the second correct answer has to be let in here. Accept leads to the same step as a
// match: the gap is solved and counted, and keeps the text as typed.
Recheck DayOutStory::recheck(int gap, int subject, QStringView squeezed) const
{
    // The whole text is compared, case and blanks included, so "Kilépnek" or "kilépnek" with a
    // blank after it is not taken. The subject matters too: under subjects 1 and 2 the gap wants
    // "kilépünk" and "kiléptek", and the third person would be a mistake.
    if (gap == 1 && subject == 0 && squeezed == u"kilépnek")
        return {Recheck::Verdict::Accept, {}};
    // Everything else stays wrong, and GapFill::next rejects it.
    return {};
}

} // namespace rivek
