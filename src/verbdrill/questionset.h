// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QStringView>
#include <array>

// Exercise 2a: yes/no questions answered as the sign demands. The learner
// types only the verb phrase between "Igen,"/"Nem," and the ending.
namespace rivek::questionset {

// Holds the fixed texts of the yes/no exercise as a compile-time table, one row per question. Each
// row carries both answers, so whoever reads it picks one by the sign and needs no grammar rules
// to build it. The views point at string literals, which live as long as the program, so nothing
// here owns or frees text.
struct Question
{
    QStringView question;
    // Repeats the place or time in brackets with the closing full stop but leaves out a named
    // subject: "Leszállnak a buszról a lányok?" keeps only "(a buszról).".
    QStringView ending;
    // Lower case, as it follows "Igen,". The person is the answerer's: "Elmész" gives "elmegyek",
    // while a question with a named subject stays in the third person.
    QStringView yes;
    // Has its own "nem" besides the opening "Nem,", and the prefix moves behind the verb:
    // "elmegyek" becomes "nem megyek el".
    QStringView no;
};

// Must match the rows below: too many fail to compile, but too few leave empty questions at the
// end without an error.
inline constexpr int itemCount = 31;

// A third-person question without a subject addresses the learner formally, so "Felszáll a hetes
// buszra?" expects "felszállok" and "Elutaznak Franciaországba?" expects "elutazunk".
inline constexpr std::array<Question, itemCount> questions{{
    {u"Elmész az Operába?", u"(az Operába).", u"elmegyek", u"nem megyek el"},
    {u"Leszállnak a buszról a lányok?", u"(a buszról).", u"leszállnak", u"nem szállnak le"},
    {u"Visszamentek az egyetemre?", u"(az egyetemre).", u"visszamegyünk", u"nem megyünk vissza"},
    {u"Elutaznak Franciaországba?", u"(Franciaországba).", u"elutazunk", u"nem utazunk el"},
    {u"Hazamentek az óra után?", u"(az óra után).", u"hazamegyünk", u"nem megyünk haza"},
    {u"Leszállnak a hídnál?", u"(a hídnál).", u"leszállunk", u"nem szállunk le"},
    {u"Beszállsz az autóba?", u"(az autóba).", u"beszállok", u"nem szállok be"},
    {u"Lejönnek a vendégek a földszintre?", u"(a földszintre).", u"lejönnek", u"nem jönnek le"},
    {u"Belépnek a diákok a tanterembe?", u"(a tanterembe).", u"belépnek", u"nem lépnek be"},
    {u"Visszasétálnak a lányok Pestre?", u"(Pestre).", u"visszasétálnak", u"nem sétálnak vissza"},
    {u"Átsétálnak a lányok Budára?", u"(Budára).", u"átsétálnak", u"nem sétálnak át"},
    {u"Bemegy a postás a kertbe?", u"(a kertbe).", u"bemegy", u"nem megy be"},
    {u"Kiléptek az utcára?", u"(az utcára).", u"kilépünk", u"nem lépünk ki"},
    {u"Felszáll a hetes buszra?", u"(a hetes buszra).", u"felszállok", u"nem szállok fel"},
    {u"Bemész a trafikba?", u"(a trafikba).", u"bemegyek", u"nem megyek be"},
    {u"Bementek az étterembe?", u"(az étterembe).", u"bemegyünk", u"nem megyünk be"},
    {u"Kiszaladnak a gyerekek a kertbe?", u"(a kertbe).", u"kiszaladnak", u"nem szaladnak ki"},
    {u"Visszafutnak a fiúk az autóhoz?", u"(az autóhoz).", u"visszafutnak", u"nem futnak vissza"},
    {u"Kimennek a könyvtárból?", u"(a könyvtárból).", u"kimegyünk", u"nem megyünk ki"},
    {u"Leülnek az öregek a padra?", u"(a padra).", u"leülnek", u"nem ülnek le"},
    {u"Felmegy az orvos az emeletre?", u"(az emeletre).", u"felmegy", u"nem megy fel"},
    {u"Leültök a nappaliban?", u"(a nappaliban).", u"leülünk", u"nem ülünk le"},
    {u"Hazajössz este?", u"(este).", u"hazajövök", u"nem jövök haza"},
    {u"Odamegy a megállóhoz?", u"(a megállóhoz).", u"odamegyek", u"nem megyek oda"},
    {u"Átmentek a másik oldalra?", u"(a másik oldalra).", u"átmegyünk", u"nem megyünk át"},
    {u"Átmész az utcán?", u"(az utcán).", u"átmegyek", u"nem megyek át"},
    {u"Visszautaznak Londonba?", u"(Londonba).", u"visszautazunk", u"nem utazunk vissza"},
    {u"Átszállsz a metróra?", u"(a metróra).", u"átszállok", u"nem szállok át"},
    {u"Hazaszaladsz ebéd után?", u"(ebéd után).", u"hazaszaladok", u"nem szaladok haza"},
    {u"Felszálltok a vonatra?", u"(a vonatra).", u"felszállunk", u"nem szállunk fel"},
    {u"Hazautazol Magyarországról?", u"(Magyarországról).", u"hazautazom", u"nem utazom haza"},
}};

} // namespace rivek::questionset
