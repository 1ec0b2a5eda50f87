// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QStringView>
#include <array>

// Exercise 1: the 72 sentence frames (the first 19 are the basic set) and
// the answers of the basic set.
namespace rivek::basicset {

// Holds the sentence frames of exercise 1 as parallel constant tables, joined only by position: a
// head, the gap and a tail with the same index make one sentence. Index 6 gives "(ebéd után)", the
// gap, then "az irodába", and the answer at 6, "visszamegyek", fills it. The drill draws an index
// and reads the tables with it, so an entry added, removed or moved in one table must be matched
// in the others. Too many entries for this count do not compile, but too few do: the rest become
// empty views at the end.
inline constexpr int frameCount = 72;
// Valid indexes for the answers run from 0 to 18. The drill uses this number both as the range of
// a basic draw and as the length of a basic run, so raising it makes the run longer as well. It
// must not exceed frameCount, because the index drawn also picks the head and tail, and each frame
// it newly takes in needs its answer added below.
inline constexpr int itemCount = 19;

// Text before the gap: mostly empty, else a time or a starting point.
inline constexpr std::array<QStringView, frameCount> heads{
    u"",
    u"",
    u"",
    u"",
    u"",
    u"(este)",
    u"(ebéd után)",
    u"",
    u"",
    u"", // 0..9
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"", // 10..19
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"", // 20..29
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"", // 30..39
    u"",
    u"",
    u"",
    u"",
    u"(Budáról)",
    u"(Pestről)",
    u"",
    u"",
    u"",
    u"", // 40..49
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"", // 50..59
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"(előadás után)",
    u"(délután)", // 60..68
    u"(a színházból)",
    u"(a fürdőszobából)",
    u"(a büféből)", // 69..71
};

// Text after the gap: the goal, source or place of the movement.
inline constexpr std::array<QStringView, frameCount> tails{
    u"a szobába",                    // 0
    u"a hegyre",                     // 1
    u"az épületből",                 // 2
    u"a földszintre",                // 3
    u"az Operába",                   // 4
    u"",                             // 5
    u"az irodába",                   // 6
    u"a másik oldalra",              // 7
    u"a liftbe",                     // 8
    u"a székre",                     // 9
    u"a földre",                     // 10
    u"az ablaktól",                  // 11
    u"az ajtóhoz",                   // 12
    u"a szobából",                   // 13
    u"a villamosra",                 // 14
    u"az autóba",                    // 15
    u"a taxiból",                    // 16
    u"az autóbuszról",               // 17
    u"a villamosról az autóbuszra",  // 18
    u"a boltba",                     // 19
    u"a fürdőszobába",               // 20
    u"a szállodába",                 // 21
    u"a templomba",                  // 22
    u"a múzeumba",                   // 23
    u"a trafikba",                   // 24
    u"az étterembe",                 // 25
    u"a bárba",                      // 26
    u"az épületbe",                  // 27
    u"a könyvtárba",                 // 28
    u"a rendelőbe",                  // 29
    u"az ajtóhoz",                   // 30
    u"a fához",                      // 31
    u"a padhoz",                     // 32
    u"az ablakhoz",                  // 33
    u"a szekrényhez",                // 34
    u"az ágyhoz",                    // 35
    u"a tükörhöz",                   // 36
    u"a taxihoz",                    // 37
    u"az ablaktól",                  // 38
    u"az ajtótól",                   // 39
    u"a szekrénytől",                // 40
    u"a tükörtől",                   // 41
    u"a hídon",                      // 42
    u"a másik szobába",              // 43
    u"Pestre",                       // 44
    u"Budára",                       // 45
    u"a szobából",                   // 46
    u"az épületből",                 // 47
    u"a házból",                     // 48
    u"az utcára",                    // 49
    u"az autóbuszra",                // 50
    u"a trolibuszra",                // 51
    u"a vonatra",                    // 52
    u"a villamosról",                // 53
    u"a trolibuszról",               // 54
    u"a vonatról",                   // 55
    u"a taxiba",                     // 56
    u"az autóból",                   // 57
    u"az autóbuszról a villamosra",  // 58
    u"a metróról az autóbuszra",     // 59
    u"az autóbuszról a trolibuszra", // 60
    u"a trolibuszról a metróra",     // 61
    u"a trolibuszról az autóbuszra", // 62
    u"a villamosról a trolibuszra",  // 63
    u"a villamosról a metróra",      // 64
    u"a metróról a villamosra",      // 65
    u"a hegyről",                    // 66
    u"",                             // 67
    u"",                             // 68
    u"a szállodába",                 // 69
    u"a szobába",                    // 70
    u"a tanterembe",                 // 71
};

// The order follows the frames, not the verbs: entry 13, "kilépsz", belongs to "a szobából", and
// entry 18, "átszállunk", to "a villamosról az autóbuszra". The person changes along the way, with
// 0 to 7 ending in "-megyek", 8 to 13 in "-lépsz" and 14 to 18 in "-szállunk". Frames 19 to 71
// have no entry, so an index drawn from the whole frame range must not be used here.
inline constexpr std::array<QStringView, itemCount> answers{
    u"bemegyek",   u"felmegyek",    u"kimegyek",   u"lemegyek",   u"elmegyek",
    u"hazamegyek", u"visszamegyek", u"átmegyek",   u"belépsz",    u"fellépsz",
    u"lelépsz",    u"ellépsz",      u"odalépsz",   u"kilépsz",    u"felszállunk",
    u"beszállunk", u"kiszállunk",   u"leszállunk", u"átszállunk",
};

} // namespace rivek::basicset
