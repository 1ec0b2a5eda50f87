// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillrecorder.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"

#include <QTest>

using namespace rivek;

namespace {

// The frames written out again, one per item, for the test alone: the verbs
// a frame may ask for, in the order of its draw, and its prefix.
struct Frame
{
    // Where this has a single entry, the drill makes no draw for the verb.
    QStringList verbs;
    QString prefix;
};

// Joins two parallel tables by position: item n takes the verbs at n and the prefix at n. Item 67,
// for example, has list d (megy, jön, szalad) and "haza". An entry added to or taken from one
// table shifts all the later pairs unless the other is changed too.
QList<Frame> frames()
{
    const QStringList a{"megy", "jön", "lép"};
    const QStringList b{"megy", "szalad", "jön", "sétál"};
    const QStringList c{"megy", "lép", "jön", "szalad"};
    const QStringList d{"megy", "jön", "szalad"};
    const QStringList e{"megy"};
    const QStringList f{"megy", "szalad", "siet", "sétál"};
    const QStringList g{"lép"};
    const QStringList h{"lép", "megy"};
    const QStringList i{"száll"};
    const QStringList j{"megy", "lép", "szalad"};
    const QStringList k{"megy", "szalad", "jön", "sétál", "siet"};
    // clang-format off
    const QList<QStringList> verbs{
        a, b, c, d, e, e, e, f, g, g, g, a, h, a, i, i, i, i, i, h,  // 0..19
        h, h, h, h, h, h, h, h, h, h, j, j, j, j, j, j, j, j, h, h,  // 20..39
        h, h, f, f, f, f, c, c, c, c, i, i, i, i, i, i, i, i, i, i,  // 40..59
        i, i, i, i, i, i, b, d, d, k, e, k};                         // 60..71
    const QStringList prefixes{
        "be", "fel", "ki", "le", "el", "haza", "vissza", "át", "be", "fel",            // 0..9
        "le", "el", "oda", "ki", "fel", "be", "ki", "le", "át", "be",                  // 10..19
        "be", "be", "be", "be", "be", "be", "be", "be", "be", "be",                    // 20..29
        "oda", "oda", "oda", "oda", "oda", "oda", "oda", "oda", "el", "el",            // 30..39
        "el", "el", "át", "át", "át", "át", "ki", "ki", "ki", "ki",                    // 40..49
        "fel", "fel", "fel", "le", "le", "le", "be", "ki", "át", "át",                 // 50..59
        "át", "át", "át", "át", "át", "át", "le", "haza", "haza", "vissza",            // 60..69
        "vissza", "vissza"};                                                           // 70..71
    // clang-format on
    QList<Frame> out;
    // value() gives an empty entry past the end of a list, so a table that is too short yields an
    // empty verb list or prefix instead of a crash.
    for (int n = 0; n < 72; ++n)
        out.append({verbs.value(n), prefixes.value(n)});
    return out;
}

// Present-tense forms of each verb, persons 1 to 6.
QString conjugated(const QString &verb, int person)
{
    // Static, so the map is built once although it is asked for in every generated row.
    static const QMap<QString, QStringList> forms{
        {"megy", {"megyek", "mész", "megy", "megyünk", "mentek", "mennek"}},
        {"jön", {"jövök", "jössz", "jön", "jövünk", "jöttök", "jönnek"}},
        {"lép", {"lépek", "lépsz", "lép", "lépünk", "léptek", "lépnek"}},
        {"szalad", {"szaladok", "szaladsz", "szalad", "szaladunk", "szaladtok", "szaladnak"}},
        {"sétál", {"sétálok", "sétálsz", "sétál", "sétálunk", "sétáltok", "sétálnak"}},
        {"siet", {"sietek", "sietsz", "siet", "sietünk", "siettek", "sietnek"}},
        {"száll", {"szállok", "szállsz", "száll", "szállunk", "szálltok", "szállnak"}},
    };
    // Persons count from 1 and the list from 0: "jön" with person 5 reads index 4, "jöttök". An
    // unknown verb or a person outside 1 to 6 gives an empty string.
    return forms.value(verb).value(person - 1);
}

// The picture of each person 1..6: the third persons in their formal pictures.
const DrillPicture personPicture[] = {DrillPicture::None,
                                      DrillPicture::FirstSingular,
                                      DrillPicture::SecondSingular,
                                      DrillPicture::ThirdSingularFormal,
                                      DrillPicture::FirstPlural,
                                      DrillPicture::SecondPlural,
                                      DrillPicture::ThirdPluralFormal};

// A drill already switched to Plus, with its source of draws and its recorder. Tests either give
// the draws one by one, to force a certain item, or leave the list empty and give a seed.
struct PlusDrill
{
    explicit PlusDrill(std::vector<double> draws = {}, std::uint64_t seed = 7)
        : random(std::move(draws), seed),
          flow(random, DrillExercise::VerbForms, DrillEntry::FromMainMenu), record(flow)
    {
        // Runs once the members are built, so the recorder is already in place when the switch
        // happens.
        flow.switchToPlus();
    }
    // A reference, so a test can take it once and read the current state through it after each
    // later step.
    const DrillState &state() const { return flow.state(); }
    // Members are built in the order they are declared. flow is given random and record is given
    // flow, so these three must stay in this order.
    ScriptedRandom random;
    VerbDrill flow;
    DrillRecorder record;
};

} // namespace

// Checks the Plus set against tables kept in this file, independent of the drill's own. The first
// test makes sure those tables have no holes, since the others look up verbs, prefixes and forms
// in them. Then each combination is forced with chosen draws, a long run is played from a seed,
// and last comes the question of when Plus may be pressed.
class PlusSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tablesHaveSeventyTwoFrames();
    void everyFrameVerbAndPersonAssembles_data();
    void everyFrameVerbAndPersonAssembles();
    void plusRunCountsFiftyDrawsThenRunsOut();
    void plusWaitsForTheEndOfABasicRun_data();
    void plusWaitsForTheEndOfABasicRun();
};

void PlusSetTest::tablesHaveSeventyTwoFrames()
{
    const QList<Frame> all = frames();
    QCOMPARE(all.size(), 72);
    // frames() makes 72 entries whatever its tables hold, so it is this check that finds a table
    // that is too short.
    for (const Frame &f : all)
        QVERIFY(!f.verbs.isEmpty() && !f.prefix.isEmpty());
}

void PlusSetTest::everyFrameVerbAndPersonAssembles_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("expected");
    // These six rows spell out the expected word instead of building it. "hazajöttök" is item 67,
    // choice 1 (jön), person 5 (jöttök) with the prefix "haza". They would show a mistake in the
    // tables that the generated rows below would share.
    QTest::addRow("bemész") << 0 << 0 << 2 << "bemész";
    QTest::addRow("kimentek") << 2 << 0 << 5 << "kimentek";
    QTest::addRow("hazajöttök") << 67 << 1 << 5 << "hazajöttök";
    QTest::addRow("leszáll") << 17 << 0 << 3 << "leszáll";
    QTest::addRow("eljövök") << 11 << 1 << 1 << "eljövök";
    QTest::addRow("odalép") << 12 << 0 << 3 << "odalép";
    const QList<Frame> all = frames();
    for (int item = 0; item < 72; ++item) {
        const Frame &f = all[item];
        // The number of choices differs by frame: item 69 has five verbs and so gives 5 * 6 = 30
        // rows, while item 4 has one and gives 6.
        for (int choice = 0; choice < f.verbs.size(); ++choice) {
            for (int person = 1; person <= 6; ++person)
                QTest::addRow("frame %d, %s, person %d", item, qPrintable(f.verbs[choice]), person)
                    << item << choice << person << f.prefix + conjugated(f.verbs[choice], person);
        }
    }
}

// Each frame, each of its verbs and each person give the prefixed present
// form, with the dictionary form as the hint and the person's picture.
void PlusSetTest::everyFrameVerbAndPersonAssembles()
{
    QFETCH(int, item);
    QFETCH(int, choice);
    QFETCH(int, person);
    QFETCH(QString, expected);
    const Frame f = frames()[item];
    // The draws must stand in the order the drill uses them: frame, verb, person. pick() gives the
    // draw that leads to a wanted number in a range.
    std::vector<double> draws{pick(item, 0, 71)};
    // A frame with one verb uses no draw here. An extra one would be taken for the person: item 17
    // needs two draws, item 67 three.
    if (f.verbs.size() > 1)
        draws.push_back(pick(choice, 0, int(f.verbs.size()) - 1));
    draws.push_back(pick(person, 1, 6));
    PlusDrill d(draws);
    d.flow.start();
    const DrillState &s = d.state();
    QCOMPARE(s.item.index, item);
    QCOMPARE(s.item.person, person);
    QCOMPARE(s.item.expected, expected);
    QCOMPARE(d.record.shown.hint, "..." + f.verbs[choice] + "...");
    QCOMPARE(s.item.picture, personPicture[person]);
    QCOMPARE(d.record.pictures.back(), personPicture[person]);
    QCOMPARE(d.record.shown.beforeGap, basicset::heads[item].toString());
    // A Plus tail stands as it is in the table, whereas a basic run puts a blank before it. The
    // transcript line checked below has that blank in either case.
    QCOMPARE(d.record.shown.afterGap, basicset::tails[item].toString());
    QVERIFY(d.record.told.isEmpty());
    d.flow.next(expected);
    // Still nothing told, so the answer was neither refused nor the end of the run.
    QVERIFY(d.record.told.isEmpty());
    // value(0) is empty if no line came, so the comparison fails instead of reading past the end.
    QCOMPARE(d.record.lines.value(0), basicset::heads[item].toString() + u' ' + expected + u' ' +
                                          basicset::tails[item].toString() + "\r\n");
}

// 50 draws, the draw count empty on the first and then 2..50, repetitions allowed,
// then tells that the draws are used up and the run accomplished (a beep each);
// the answers are worked out from what the window shows.
void PlusSetTest::plusRunCountsFiftyDrawsThenRunsOut()
{
    PlusDrill d({}, 424242);
    d.flow.start();
    const DrillState &s = d.state();
    QVERIFY(s.drawCountShown());
    const QList<Frame> all = frames();
    for (int n = 1; n <= 50; ++n) {
        QCOMPARE(s.drawCountText(), n == 1 ? QString() : QString::number(n));
        // Refers to the recorder's own text and so changes with the next item; the verb is copied
        // out of it before next() is called.
        const QString &hint = d.record.shown.hint;
        // Cuts the three dots from both ends: "...megy..." has 10 characters, so mid(3, 4) gives
        // "megy".
        const QString verb = hint.mid(3, hint.size() - 6);
        int person = 0;
        // Works back from the picture to the person, which is possible because the six pictures
        // differ. With no match person stays 0, conjugated() gives an empty string, and the bare
        // prefix is no right answer.
        for (int p = 1; p <= 6; ++p)
            person = personPicture[p] == s.item.picture ? p : person;
        QVERIFY(all[s.item.index].verbs.contains(verb));
        d.flow.next(all[s.item.index].prefix + conjugated(verb, person));
        const QStringList told = n == 50 ? QStringList{"used up", "accomplished"} : QStringList();
        // told gathers over the whole run, so its being empty up to the 49th answer also shows
        // that none was refused.
        QCOMPARE(d.record.told, told);
    }
    QCOMPARE(d.record.lines.size(), 50);
    // The count stays in view after the end instead of being emptied.
    QCOMPARE(s.drawCountText(), QStringLiteral("50"));
    QVERIFY(s.drawCountShown());
    QCOMPARE(s.startCaption(), QStringLiteral("&Restart"));
    QVERIFY(!s.plusShown());
}

void PlusSetTest::plusWaitsForTheEndOfABasicRun_data()
{
    QTest::addColumn<QString>("before");
    QTest::addRow("fresh window") << "";
    QTest::addRow("after an accomplished run") << "accomplished";
    QTest::addRow("after leaving a run for 2a") << "left";
}

// However the learner came back to a basic run, Plus is shown but cannot be
// pressed until the run ends: pressing it would wipe the run. A run left
// for 2a leaves it waiting.
void PlusSetTest::plusWaitsForTheEndOfABasicRun()
{
    QFETCH(QString, before);
    Drill d(DrillExercise::VerbForms);
    const DrillState &s = d.state();
    if (before == QLatin1String("accomplished")) {
        d.flow.start();
        // Plays the run to its end with the right answers; the state moves on by itself to the
        // item for the next pass.
        for (int n = 0; n < basicset::itemCount; ++n)
            d.flow.next(s.item.expected);
        QVERIFY(s.plusShown() && s.plusEnabled());
        d.flow.switchToPlus();
    } else if (before == QLatin1String("left")) {
        d.flow.start();
        // Leaves the run before it ends, so Plus is still waiting and stays off in 2a.
        d.flow.switchToQuestions();
        QVERIFY(s.plusShown() && !s.plusEnabled());
    } else {
        // Plus is chosen without a run, so the way back has a Plus setting to undo.
        d.flow.switchToPlus();
    }
    // All three ways meet here: going to the verb forms must also end Plus, which the plusRun
    // check below confirms.
    d.flow.switchToVerbForms();
    d.flow.start();
    QVERIFY(!s.plusRun);
    QVERIFY(s.plusShown() && !s.plusEnabled());
}

QTEST_GUILESS_MAIN(PlusSetTest)
#include "tst_plusset.moc"
