// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillrecorder.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"
#include "verbdrill/questionset.h"
#include "weightedpick.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

using namespace rivek;

namespace {

const QString crlfText = QStringLiteral("\r\n");
const QString startCaption = QStringLiteral("&Start");
const QString restartCaption = QStringLiteral("&Restart");

// What the window drills at a time: exercise 1 basic or Plus, or 2a.
enum class Mode
{
    Basic,
    Plus,
    Questions
};

// Accepted answers that make a whole run.
int runLength(Mode mode)
{
    switch (mode) {
    case Mode::Basic:
        return basicset::itemCount;
    case Mode::Plus:
        return plusRunLength;
    case Mode::Questions:
        return questionset::itemCount;
    }
    return 0;
}

// Size of the table an item of the mode is drawn from.
int tableSize(Mode mode)
{
    // Basic and 2a go through their whole table once, so the run length is also the table size.
    // Plus draws from its own number of frames, which has nothing to do with its 50 answers.
    return mode == Mode::Plus ? basicset::frameCount : runLength(mode);
}

// Runs of blanks made one blank, as Next leaves the answer box; tabs stay.
QString squeezed(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // The test looks at the output and not at the input, so a run of any length keeps its
        // first blank: three blanks between two words become one.
        if (!(c == u' ' && out.endsWith(u' ')))
            out.append(c);
    }
    return out;
}

enum class Op
{
    Start,
    Right,
    Wrong,
    Solution,
    Plus,
    Exercise1,
    Exercise2a,
};

const char *nameOf(Op op)
{
    switch (op) {
    case Op::Start:
        return "start";
    case Op::Right:
        return "right";
    case Op::Wrong:
        return "wrong";
    case Op::Solution:
        return "solution";
    case Op::Plus:
        return "plus";
    case Op::Exercise1:
        return "1";
    case Op::Exercise2a:
        return "2a";
    }
    return "?";
}

// A learner at one drill window: presses only what the window offers, with
// a model of what the flow must show after each press.
class DrillWalk
{
public:
    DrillWalk(std::uint64_t seed, DrillExercise exercise)
        : m_seed(seed), m_ops(seed), m_random(seed ^ 0x5DEECE66Dull),
          m_flow(m_random, exercise, DrillEntry::FromMainMenu), m_record(m_flow),
          m_exercise(exercise)
    {
    }

    void run(int steps)
    {
        for (m_step = 1; m_step <= steps; ++m_step) {
            const Op op = chooseOp();
            m_trail.append(QString::fromLatin1(nameOf(op)));
            if (m_trail.size() > 12)
                m_trail.removeFirst();
            perform(op);
            if (!QTest::currentTestFailed())
                checkInvariants();
            if (QTest::currentTestFailed()) {
                qWarning().noquote() << where();
                return;
            }
        }
    }

    // Accomplished runs by mode: basic, Plus, 2a.
    const std::array<int, 3> &completed() const { return m_completed; }

private:
    // Where a failure came: the seed, the step and the last presses.
    QString where() const
    {
        return QStringLiteral("seed %1 step %2 after [%3]")
            .arg(m_seed)
            .arg(m_step)
            .arg(m_trail.join(u' '));
    }

    const DrillState &state() const { return m_flow.state(); }

    Mode mode() const
    {
        // The exercise is asked first because a Plus run exists in exercise 1 alone.
        if (m_exercise == DrillExercise::Questions)
            return Mode::Questions;
        return m_plusRun ? Mode::Plus : Mode::Basic;
    }

    // Gives 0 to n - 1, so n must be at least 1.
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_ops); }

    // Mostly answers while a run is on, mostly starts or switches between runs.
    Op chooseOp()
    {
        const DrillState &s = state();
        const bool on = s.nextEnabled();
        std::vector<std::pair<Op, int>> offered;
        if (s.startEnabled())
            offered.emplace_back(Op::Start, on ? 1 : 20);
        if (s.nextEnabled()) {
            offered.emplace_back(Op::Right, 160);
            offered.emplace_back(Op::Wrong, 24);
        }
        if (s.solutionEnabled())
            offered.emplace_back(Op::Solution, 12);
        if (s.plusShown() && s.plusEnabled())
            offered.emplace_back(Op::Plus, on ? 1 : 10);
        if (s.goToEnabled(DrillExercise::VerbForms))
            offered.emplace_back(Op::Exercise1, on ? 1 : 4);
        if (s.goToEnabled(DrillExercise::Questions))
            offered.emplace_back(Op::Exercise2a, on ? 1 : 4);
        return pickWeighted(offered, m_ops);
    }

    bool yesSign() const { return state().item.beforeGap == QStringLiteral("Igen,"); }

    // The answer the item shown asks for, from the set tables; Plus builds
    // its own, checked form by form elsewhere.
    QString expectedAnswer() const
    {
        const auto item = static_cast<std::size_t>(state().item.index);
        switch (mode()) {
        case Mode::Basic:
            return basicset::answers[item].toString();
        case Mode::Plus:
            return state().item.expected;
        case Mode::Questions:
            return (yesSign() ? questionset::questions[item].yes : questionset::questions[item].no)
                .toString();
        }
        return QString();
    }

    // The transcript line of the item shown, answered with `answer`.
    QString transcriptLine(const QString &answer) const
    {
        const auto item = static_cast<std::size_t>(state().item.index);
        if (mode() == Mode::Questions)
            return state().item.beforeGap + u' ' + answer + u' ' +
                   questionset::questions[item].ending.toString() + crlfText;
        return basicset::heads[item].toString() + u' ' + answer + u' ' +
               basicset::tails[item].toString() + crlfText;
    }

    QString blanks(int most) { return QString(draw(most + 1), u' '); }

    // The right answer, maybe with blanks around it and runs of blanks inside.
    QString rightVariant(const QString &answer)
    {
        // All three shapes have to be accepted: the bare answer, one with up to three blanks on
        // either side, and one whose inner blanks are also stretched to as many as four.
        switch (draw(3)) {
        case 0:
            return answer;
        case 1:
            return blanks(3) + answer + blanks(3);
        default: {
            QString out = blanks(2);
            for (const QChar c : answer)
                out += c == u' ' ? QString(1 + draw(4), u' ') : QString(c);
            return out + blanks(2);
        }
        }
    }

    QString junk()
    {
        // There are no letters here, so junk cannot happen to be an answer: answerRight checks
        // that answers begin with a small letter.
        static const QString letters = QStringLiteral("0123456789.,;!?-# ");
        QString out;
        for (int n = 1 + draw(12); n > 0; --n)
            out += letters[draw(int(letters.size()))];
        return out;
    }

    // Something that is not the answer: no text, blanks, junk, a long text,
    // a near miss, or under the other sign the other sign's answer.
    QString wrongVariant(const QString &answer)
    {
        switch (draw(9)) {
        case 0:
            return QString();
        case 1:
            return QString(1 + draw(8), u' ');
        case 2:
            return junk();
        case 3:
            return QString(20000, u'x');
        case 4:
            return answer.left(1).toUpper() + answer.mid(1);
        case 5:
            return answer + u'x';
        case 6:
            return answer + u'\t';
        case 7:
            return answer.left(answer.size() - 1);
        default:
            if (mode() == Mode::Questions) {
                const auto &q =
                    questionset::questions[static_cast<std::size_t>(state().item.index)];
                return (yesSign() ? q.no : q.yes).toString();
            }
            return u' ' + answer.left(1) + u' ' + answer.mid(1);
        }
    }

    // Used by the three switches, which drop a run halfway. The set of shown items is left alone
    // here because Start empties it.
    void endRun()
    {
        m_running = false;
        m_done = false;
        m_accepted = 0;
        m_transcript.clear();
    }

    void perform(Op op)
    {
        const qsizetype logged = m_record.told.size();
        switch (op) {
        case Op::Start:
            m_flow.start();
            m_running = true;
            m_done = false;
            m_accepted = 0;
            m_presented.clear();
            m_transcript.clear();
            QCOMPARE(m_record.told.mid(logged), QStringList());
            QCOMPARE(state().presented, 1);
            if (mode() == Mode::Plus)
                QVERIFY(state().drawCountShown());
            checkPresented();
            break;
        case Op::Right:
            answerRight(logged);
            break;
        case Op::Wrong:
            answerWrong(logged);
            break;
        case Op::Solution: {
            const QString want = expectedAnswer();
            DrillState before = state();
            m_flow.showSolution();
            QCOMPARE(m_record.told.mid(logged), QStringList{QStringLiteral("solution")});
            QCOMPARE(m_record.solutions.back(), want);
            QCOMPARE(state(), before);
            break;
        }
        case Op::Plus:
            m_flow.switchToPlus();
            m_plusRun = true;
            m_restart = false;
            endRun();
            QCOMPARE(state().plusRun, true);
            QCOMPARE(state().presented, 0);
            QVERIFY(!state().plusShown());
            QVERIFY(!state().drawCountShown());
            break;
        case Op::Exercise1:
            m_flow.switchToVerbForms();
            m_exercise = DrillExercise::VerbForms;
            m_plusRun = false;
            m_restart = false;
            endRun();
            QVERIFY(!state().goToEnabled(DrillExercise::VerbForms));
            QVERIFY(state().goToEnabled(DrillExercise::Questions));
            QCOMPARE(state().instruction(), QStringLiteral("1. Put in the right verb forms."));
            QVERIFY(!state().pictureShown);
            QVERIFY(state().answered.none());
            break;
        case Op::Exercise2a:
            m_flow.switchToQuestions();
            m_exercise = DrillExercise::Questions;
            m_plusRun = false;
            m_restart = false;
            endRun();
            QVERIFY(!state().goToEnabled(DrillExercise::Questions));
            QVERIFY(state().goToEnabled(DrillExercise::VerbForms));
            QVERIFY(state().pictureShown);
            QCOMPARE(state().item.picture, DrillPicture::None);
            break;
        }
    }

    void answerRight(qsizetype logged)
    {
        const QString want = expectedAnswer();
        QVERIFY(!want.isEmpty() && want.front().isLower());
        const QString line = transcriptLine(want);
        type(rightVariant(want));
        ++m_accepted;
        m_transcript += line;
        QCOMPARE(m_record.shown.transcript, m_transcript);
        QCOMPARE(m_record.shown.answer, QString());
        const QStringList added = m_record.told.mid(logged);
        if (m_accepted < runLength(mode())) {
            QCOMPARE(added, QStringList());
            checkPresented();
            return;
        }
        // The run is accomplished; a Plus run's draws are used up first.
        const QStringList done = mode() == Mode::Plus ? QStringList{"used up", "accomplished"}
                                                      : QStringList{"accomplished"};
        QCOMPARE(added, done);
        QCOMPARE(m_record.events.back(), QStringLiteral("restart offered"));
        if (mode() != Mode::Plus)
            QCOMPARE(int(m_presented.size()), runLength(mode()));
        QVERIFY(state().answered.none());
        m_running = false;
        m_done = true;
        m_restart = true;
        ++m_completed[std::size_t(mode())];
    }

    void answerWrong(qsizetype logged)
    {
        const QString want = expectedAnswer();
        const QString typed = wrongVariant(want);
        const DrillState before = state();
        type(typed);
        QCOMPARE(m_record.told.mid(logged), QStringList{"rejected"});
        QCOMPARE(m_record.shown.answer, squeezed(typed));
        QCOMPARE(state(), before);
    }

    // A newly shown item: inside its table, not yet shown in this run (the
    // Plus run may repeat), and the window shows that very item.
    void checkPresented()
    {
        const DrillState &s = state();
        const DrillShown &shown = m_record.shown;
        const int item = s.item.index;
        QVERIFY(item >= 0 && item < tableSize(mode()));
        const auto at = static_cast<std::size_t>(item);
        QCOMPARE(m_record.pictures.back(), s.item.picture);
        if (mode() != Mode::Plus) {
            QVERIFY(!m_presented.contains(item));
            m_presented.insert(item);
        }
        switch (mode()) {
        case Mode::Basic:
            QCOMPARE(shown.beforeGap, basicset::heads[at].toString());
            QCOMPARE(shown.afterGap, u' ' + basicset::tails[at].toString());
            break;
        case Mode::Plus:
            QCOMPARE(shown.beforeGap, basicset::heads[at].toString());
            QCOMPARE(shown.afterGap, basicset::tails[at].toString());
            QCOMPARE(s.drawCountText(),
                     m_accepted == 0 ? QString() : QString::number(m_accepted + 1));
            break;
        case Mode::Questions: {
            const questionset::Question &q = questionset::questions[at];
            QCOMPARE(shown.hint, q.question.toString());
            // The first question of a run stands without the blank.
            QCOMPARE(shown.afterGap,
                     (m_accepted == 0 ? QString() : QStringLiteral(" ")) + q.ending.toString());
            QVERIFY(shown.beforeGap == QStringLiteral("Igen,") ||
                    shown.beforeGap == QStringLiteral("Nem,"));
            QCOMPARE(s.item.picture, yesSign() ? DrillPicture::YesSign : DrillPicture::NoSign);
            break;
        }
        }
    }

    void checkInvariants()
    {
        const DrillState &s = state();
        QCOMPARE(s.exercise, m_exercise);
        QCOMPARE(s.plusRun, m_plusRun);
        QCOMPARE(s.nextEnabled(), m_running);
        QCOMPARE(s.solutionEnabled(), m_running);
        QCOMPARE(s.startEnabled(), !m_running);
        QCOMPARE(s.startCaption(), m_restart ? restartCaption : startCaption);
        // One line per accepted answer of this run, and nothing else.
        QCOMPARE(m_record.shown.transcript, m_transcript);

        if (m_done) {
            QCOMPARE(s.presented, 0);
            QVERIFY(!s.enterAnswers);
            QVERIFY(!s.pictureShown);
            QCOMPARE(m_record.told.back(), QStringLiteral("accomplished"));
            if (mode() == Mode::Basic)
                QVERIFY(s.plusShown() && s.plusEnabled());
        }
        if (!m_running)
            return;

        const int item = s.item.index;
        QVERIFY(item >= 0 && item < tableSize(mode()));
        QCOMPARE(s.presented, m_accepted + 1);
        QVERIFY(s.enterAnswers);
        QVERIFY(s.pictureShown);
        switch (mode()) {
        case Mode::Basic:
            QCOMPARE(int(s.answered.count()), m_accepted);
            QVERIFY(!s.answered.test(std::size_t(item)));
            // Shown, but it waits for the end of the run, whatever led to it.
            QVERIFY(s.plusShown() && !s.plusEnabled());
            break;
        case Mode::Plus:
            QVERIFY(s.drawCountShown() && !s.plusShown());
            break;
        case Mode::Questions:
            QCOMPARE(int(s.answered.count()), m_accepted);
            QVERIFY(!s.answered.test(std::size_t(item)));
            QVERIFY(!s.plusShown());
            break;
        }
    }

    // As the window passes it on: the box's text, with Next.
    void type(const QString &typed) { m_flow.next(typed); }

    std::uint64_t m_seed;
    std::mt19937_64 m_ops;
    SeededRandom m_random;
    VerbDrill m_flow;
    DrillRecorder m_record;

    // The model.
    DrillExercise m_exercise;
    bool m_plusRun = false;
    bool m_running = false; // a run is on: Next and Solution are offered
    bool m_done = false;    // the run was accomplished and nothing was pressed since
    bool m_restart = false; // Start reads "&Restart"
    // Set to zero by Start and by the switches, but not by the end of a run.
    int m_accepted = 0;
    QSet<int> m_presented;
    QString m_transcript;
    // Indexed by Mode; counted over the whole walk and not cleared by a switch.
    std::array<int, 3> m_completed{};

    int m_step = 0;
    QStringList m_trail;
};

} // namespace

class DrillModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSessionsKeepTheRunConsistent_data();
    void randomSessionsKeepTheRunConsistent();
};

// Ten seeds for each exercise, and one more to explore with from RIVEK_WALK_SEED.
void DrillModelTest::randomSessionsKeepTheRunConsistent_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<DrillExercise>("exercise");
    for (quint64 seed = 1; seed <= 10; ++seed) {
        QTest::addRow("exercise 1, seed %llu", seed) << seed * 7919 << DrillExercise::VerbForms;
        QTest::addRow("exercise 2a, seed %llu", seed) << seed * 104729 << DrillExercise::Questions;
    }
    bool ok = false;
    const quint64 extra = qEnvironmentVariable("RIVEK_WALK_SEED").toULongLong(&ok);
    if (ok) {
        QTest::addRow("exercise 1, seed %llu from the environment", extra)
            << extra << DrillExercise::VerbForms;
        QTest::addRow("exercise 2a, seed %llu from the environment", extra)
            << extra << DrillExercise::Questions;
    }
}

// Whatever the learner presses, each item comes at most once per run, the
// counts agree with the lists, the transcript holds one line per accepted
// answer, wrong answers and Solution change nothing, and an accomplished
// run leaves only Restart and the switches.
void DrillModelTest::randomSessionsKeepTheRunConsistent()
{
    QFETCH(quint64, seed);
    QFETCH(DrillExercise, exercise);
    qInfo("seed %llu", static_cast<unsigned long long>(seed));
    DrillWalk walk(seed, exercise);
    walk.run(1000);
    if (QTest::currentTestFailed())
        return;
    const auto &done = walk.completed();
    qInfo("accomplished runs: basic %d, Plus %d, 2a %d", done[0], done[1], done[2]);
    QVERIFY2(done[0] + done[1] + done[2] > 0,
             qPrintable(QStringLiteral("seed %1: the walk never finished a run").arg(seed)));
}

QTEST_GUILESS_MAIN(DrillModelTest)
#include "tst_drillmodel.moc"
