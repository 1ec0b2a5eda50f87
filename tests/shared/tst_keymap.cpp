// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/keymap.h"

#include <QTest>

using namespace rivek;

// Checks the mapping of typed keys to Hungarian letters, and the two texts that explain it to the
// learner. The mapping is tried from both sides: the listed keys must turn into their letters, and
// a choice of other characters must come out as they went in. Both tests hand mapTypedKey one
// UTF-16 unit at a time and read the result from the same variable. The expected texts are written
// out in full, so a change to the map needs the pairs and both texts here changed with it.
class KeymapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapsTheEighteenKeys_data();
    void mapsTheEighteenKeys();
    void passesOtherCharactersUnchanged_data();
    void passesOtherCharactersUnchanged();
    void howToMessageListsTheKeys();
};

void KeymapTest::mapsTheEighteenKeys_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("letter");
    // Typed key first, letter second. The capitals sit on the same keys with Shift on a US
    // keyboard: ' gives á, and " gives Á.
    const char16_t pairs[][2] = {
        {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'},  {u'=', u'ó'}, {u'0', u'ö'}, {u'[', u'ő'},
        {u']', u'ú'},  {u'-', u'ü'}, {u'\\', u'ű'}, {u'"', u'Á'}, {u':', u'É'}, {u'~', u'Í'},
        {u'+', u'Ó'},  {u')', u'Ö'}, {u'{', u'Ő'},  {u'}', u'Ú'}, {u'_', u'Ü'}, {u'|', u'Ű'},
    };
    for (const auto &pair : pairs)
        QTest::addRow("%s gives %s", qPrintable(QString(QChar(pair[0]))),
                      qPrintable(QString(QChar(pair[1]))))
            << QChar(pair[0]) << QChar(pair[1]);
}

// Each typed key of the map becomes its letter, and every letter is distinct.
void KeymapTest::mapsTheEighteenKeys()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, letter);
    // mapTypedKey changes its argument in place, so it gets a copy and the fetched key stays as it
    // was.
    char16_t code = typed.unicode();
    mapTypedKey(code);
    QCOMPARE(QChar(code), letter);
}

void KeymapTest::passesOtherCharactersUnchanged_data()
{
    QTest::addColumn<QString>("chars");
    QTest::addRow("letters") << QStringLiteral("abcxyzABCXYZ");
    // The 0 is missing because it types ö; for the same reason the next row has ( but not ), which
    // types Ö.
    QTest::addRow("other digits") << QStringLiteral("123456789");
    QTest::addRow("punctuation") << QStringLiteral(" ,.?!/<>@#$%^&*(");
    // The map's own results are not mapped again, so a letter that already went through stays the
    // same.
    QTest::addRow("accented letters from a Hungarian layout")
        << QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    QTest::addRow("control characters") << QStringLiteral("\t\r\n\x1b");
    // A character outside the basic plane arrives as two units, and changing either half would
    // spoil it.
    QTest::addRow("lone surrogate halves") << QString(QChar(0xD83D)) + QChar(0xDE00);
}

void KeymapTest::passesOtherCharactersUnchanged()
{
    QFETCH(QString, chars);
    for (const QChar c : chars) {
        char16_t code = c.unicode();
        mapTypedKey(code);
        QCOMPARE(code, c.unicode());
    }
}

// The How-to text names the small letters with exactly the keys of the map.
void KeymapTest::howToMessageListsTheKeys()
{
    const QString text = keyHowToText();
    const QString blanks(20, u' ');
    QVERIFY(
        text.startsWith(QStringLiteral("You can type the special Hungarian characters (á, é etc.) "
                                       "on an English keyboard this way: \r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The opening sentence and nine key lines. A line break after the last one would add an empty
    // eleventh piece.
    QCOMPARE(lines.size(), 10);
    // This line alone has two blanks before the equals sign.
    QCOMPARE(lines[1], blanks + QStringLiteral("á  = '"));
    QCOMPARE(lines[2], blanks + QStringLiteral("é = ;"));
    QCOMPARE(lines[3], blanks + QStringLiteral("í = `"));
    QCOMPARE(lines[4], blanks + QStringLiteral("ó = ="));
    QCOMPARE(lines[5], blanks + QStringLiteral("ö = 0"));
    QCOMPARE(lines[6], blanks + QStringLiteral("ő = ["));
    QCOMPARE(lines[7], blanks + QStringLiteral("ú = ]"));
    QCOMPARE(lines[8], blanks + QStringLiteral("ü = -"));
    QCOMPARE(lines[9], blanks + QStringLiteral("ű = \\"));
    QCOMPARE(keyHintText(), QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                           "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
}

QTEST_GUILESS_MAIN(KeymapTest)
#include "tst_keymap.moc"
