// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "flowrecorder.h"
#include "weightedpick.h"

#include <QTest>

#include <climits>
#include <random>
#include <utility>
#include <vector>

using namespace rivek;
using Phase = GapFill::Phase;

namespace {

enum class Step
{
    Subject,
    Start,
    Focus,
    StrayFocus,
    Right,      // the subject's form, with blanks around and between its words
    Junk,       // digits and signs, no form of any gap
    SecondLook, // the text the story looks at a second time
    PassOver,   // Next on a solved gap whose text is still the subject's form
    Solution,
};

const char *nameOf(Step step)
{
    switch (step) {
    case Step::Subject:
        return "subject";
    case Step::Start:
        return "start";
    case Step::Focus:
        return "focus";
    case Step::StrayFocus:
        return "stray";
    case Step::Right:
        return "right";
    case Step::Junk:
        return "junk";
    case Step::SecondLook:
        return "second";
    case Step::PassOver:
        return "pass";
    case Step::Solution:
        return "solution";
    }
    return "?";
}

// Takes off u' ' alone, where QString::trimmed() would also take tabs. A form with a tab at its
// end must stay wrong, so the two are not interchangeable.
QString withoutOuterBlanks(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A learner at one story: picks subjects, presses Start, clicks into gaps
// and answers with texts whose outcome is known from how they were made. A
// solved gap is locked: it takes no typing, only Next on its text.
// Each step is checked against what it must bring; the flow's own state is
// checked for consistency after every step.
class GapWalk
{
public:
    GapWalk(std::uint64_t seed, int exercise)
        : m_exercise(exercise), m_random(seed), m_run(exercise)
    {
    }

    // Stops at the first failure, which QCOMPARE has reported; the caller
    // adds the trail.
    void run(int steps)
    {
        for (m_step = 1; m_step <= steps && !QTest::currentTestFailed(); ++m_step) {
            const Step step = chooseStep();
            m_trail.append(QString::fromLatin1(nameOf(step)));
            if (m_trail.size() > 12)
                m_trail.removeFirst();
            perform(step);
            if (!QTest::currentTestFailed())
                checkState();
        }
    }

    QString trail() const
    {
        return QStringLiteral("step %1 after [%2]").arg(m_step).arg(m_trail.join(u' '));
    }
    int accomplished() const { return m_accomplished; }

private:
    GapFill &flow() { return m_run.flow; }
    int count() const { return m_run.gapCount(); }
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QString blanks(int most) { return QString(draw(most + 1), u' '); }

    // Mostly answers while a run is on; between runs mostly Start.
    Step chooseStep()
    {
        const bool running = flow().offersAnswers();
        std::vector<std::pair<Step, int>> offered{{Step::Subject, 3},
                                                  {Step::Start, running ? 1 : 20},
                                                  {Step::Focus, 8},
                                                  {Step::StrayFocus, 2}};
        const int gap = flow().gap();
        if (running && !flow().isSolved(gap)) {
            offered.insert(offered.end(), {{Step::Right, 40}, {Step::Junk, 8}});
        } else if (running && withoutOuterBlanks(flow().text(gap)) == flow().target()) {
            offered.emplace_back(Step::PassOver, 5);
        }
        if (running)
            offered.insert(offered.end(), {{Step::SecondLook, 3}, {Step::Solution, 4}});
        return pickWeighted(offered, m_random);
    }

    void perform(Step step)
    {
        m_run.record.take();
        const QList<bool> solvedBefore = solvedGaps();
        const QStringList textsBefore = texts();
        const Phase phaseBefore = flow().phase();
        const int gap = flow().gap();
        switch (step) {
        case Step::Subject: {
            const int subject = draw(subjectCount);
            const bool changes = subject != flow().subject();
            flow().chooseSubject(subject);
            QCOMPARE(flow().subject(), subject);
            QCOMPARE(m_run.record.events,
                     changes ? QStringList{QStringLiteral("subject %1").arg(subject)}
                             : QStringList());
            QCOMPARE(flow().phase(), phaseBefore);
            QCOMPARE(flow().gap(), gap);
            break;
        }
        case Step::Start:
            flow().start();
            if (phaseBefore == Phase::Accomplished || phaseBefore == Phase::RunningAgain) {
                QCOMPARE(m_run.record.events, (QStringList{"reopened", "focus 0"}));
                QCOMPARE(flow().solved(), 0);
                for (int i = 0; i < count(); ++i)
                    QCOMPARE(flow().text(i), m_run.data().gaps[std::size_t(i)].base.toString());
                QCOMPARE(flow().phase(), Phase::RunningAgain);
            } else {
                // Before a run is accomplished Start only goes to gap 0.
                QCOMPARE(m_run.record.events, QStringList{"focus 0"});
                QCOMPARE(solvedGaps(), solvedBefore);
                QCOMPARE(texts(), textsBefore);
                QCOMPARE(flow().phase(), Phase::Running);
            }
            for (const SubjectText &named : m_run.data().subjectTexts)
                QCOMPARE(flow().fixedText(named.box),
                         named.texts[std::size_t(flow().subject())].toString());
            break;
        case Step::Focus: {
            const int to = draw(count());
            flow().gapFocused(to);
            QCOMPARE(flow().gap(), to);
            QCOMPARE(m_run.record.events, QStringList());
            break;
        }
        case Step::StrayFocus: {
            static constexpr int strays[] = {-1, INT_MIN, INT_MAX};
            const int to = draw(2) == 0 ? count() : strays[draw(3)];
            m_trail.last() += QStringLiteral("(%1)").arg(to);
            flow().gapFocused(to);
            QCOMPARE(flow().gap(), gap);
            QCOMPARE(m_run.record.events, QStringList());
            break;
        }
        case Step::Right:
            answerRight(gap, rightVariant(m_run.form(gap, flow().subject())), solvedBefore);
            break;
        case Step::Junk: {
            static const QString signs = QStringLiteral("0123456789.,;!?-#");
            QString junk;
            for (int n = 1 + draw(12); n > 0; --n)
                junk += signs[draw(int(signs.size()))];
            flow().next(junk);
            expectRefused(gap, junk);
            break;
        }
        case Step::SecondLook:
            secondLook();
            break;
        case Step::PassOver:
            answerRight(gap, flow().text(gap), solvedBefore);
            break;
        case Step::Solution:
            flow().showSolution();
            QCOMPARE(m_run.record.events,
                     (QStringList{QStringLiteral("solution ") + m_run.form(gap, flow().subject()),
                                  QStringLiteral("focus %1").arg(gap)}));
            QCOMPARE(solvedGaps(), solvedBefore);
            break;
        }
        // Nothing but Restart reopens a solved gap or changes its text.
        if (!m_run.record.events.contains(QStringLiteral("reopened"))) {
            for (int i = 0; i < count(); ++i) {
                if (solvedBefore[i]) {
                    QVERIFY(flow().isSolved(i));
                    QCOMPARE(flow().text(i), textsBefore[i]);
                }
            }
        }
    }

    // Extra blanks around the form and between its words.
    QString rightVariant(const QString &form)
    {
        if (draw(3) == 0)
            return form;
        QString out = blanks(3);
        for (const QChar c : form)
            out += c == u' ' ? QString(1 + draw(3), u' ') : QString(c);
        return out + blanks(3);
    }

    // A right answer: squeezed, solved unless it was, then on to an open gap
    // further on, or the run is accomplished and the focus stays. Without its
    // extra blanks it reads as the subject's form, or as the text the story
    // takes at its second look.
    void answerRight(int gap, const QString &typed, const QList<bool> &solvedBefore,
                     const QString &reads = {})
    {
        m_trail.last() += QStringLiteral("(%1)").arg(gap);
        const QString form = reads.isEmpty() ? m_run.form(gap, flow().subject()) : reads;
        flow().next(typed);
        QStringList events = m_run.record.events;
        const QString left = flow().text(gap);
        QVERIFY(!left.contains(QStringLiteral("  ")));
        QCOMPARE(withoutOuterBlanks(left), form);
        if (typed.contains(QStringLiteral("  ")))
            QCOMPARE(events.takeFirst(), QStringLiteral("squeezed %1").arg(gap));
        if (!solvedBefore[gap])
            QCOMPARE(events.takeFirst(), QStringLiteral("solved %1").arg(gap));
        QVERIFY(flow().isSolved(gap));
        if (flow().solved() == count()) {
            QCOMPARE(events, QStringList{"accomplished"});
            QCOMPARE(flow().gap(), gap);
            ++m_accomplished;
            return;
        }
        const int then = flow().gap();
        QCOMPARE(events, QStringList{QStringLiteral("focus %1").arg(then)});
        QVERIFY(!flow().isSolved(then));
        // Every gap passed over on the way, round past the last, is solved.
        for (int i = (gap + 1) % count(); i != then; i = (i + 1) % count())
            QVERIFY2(flow().isSolved(i), qPrintable(QString::number(i)));
    }

    // A refused answer keeps its text, is said to be wrong and gets the focus back.
    void expectRefused(int gap, const QString &typed)
    {
        QCOMPARE(flow().text(gap), typed);
        QCOMPARE(m_run.record.events, (QStringList{QStringLiteral("rejected %1").arg(gap),
                                                   QStringLiteral("focus %1").arg(gap)}));
        QCOMPARE(flow().gap(), gap);
    }

    // Exercise 3 takes "kilépnek" in gap 1 under its first subject; exercise 4
    // advises "-ok" for "-om" in gaps 2 to 4 under "én". Anywhere else they
    // are wrong.
    void secondLook()
    {
        const int gap = m_exercise == 3 ? 1 : 2 + draw(3);
        flow().gapFocused(gap);
        if (flow().isSolved(gap))
            return;
        const QList<bool> solvedBefore = solvedGaps();
        m_run.record.take();
        const int subject = flow().subject();
        if (m_exercise == 3) {
            if (subject == 0)
                return answerRight(gap, QStringLiteral("kilépnek"), solvedBefore,
                                   QStringLiteral("kilépnek"));
            flow().next(QStringLiteral("kilépnek"));
            return expectRefused(gap, QStringLiteral("kilépnek"));
        }
        const QString ok = m_run.form(gap, 1).chopped(1) + u'k';
        flow().next(ok);
        if (subject != 1)
            return expectRefused(gap, ok);
        QCOMPARE(m_run.record.events,
                 QStringList{QStringLiteral("advice ") + commute::ikAdvice.toString()});
        QCOMPARE(flow().gap(), gap);
        QVERIFY(!flow().isSolved(gap));
    }

    void checkState()
    {
        const int gap = flow().gap();
        QVERIFY(gap >= 0 && gap < count());
        QCOMPARE(flow().target(), m_run.form(gap, flow().subject()));
        int solved = 0;
        for (int i = 0; i < count(); ++i) {
            QCOMPARE(flow().look(i).locked, flow().isSolved(i));
            solved += flow().isSolved(i) ? 1 : 0;
        }
        QCOMPARE(flow().solved(), solved);
        QCOMPARE(flow().phase() == Phase::Accomplished, solved == count());
        QCOMPARE(flow().offersAnswers(),
                 flow().phase() == Phase::Running || flow().phase() == Phase::RunningAgain);
        if (m_exercise == 3)
            QCOMPARE(flow().strip().position(), m_run.data().gaps[std::size_t(gap)].picture);
    }

    QList<bool> solvedGaps()
    {
        QList<bool> solved;
        for (int i = 0; i < count(); ++i)
            solved.push_back(flow().isSolved(i));
        return solved;
    }
    QStringList texts()
    {
        QStringList all;
        for (int i = 0; i < count(); ++i)
            all.append(flow().text(i));
        return all;
    }

    int m_exercise;
    std::mt19937_64 m_random;
    StoryRun m_run;
    int m_accomplished = 0;
    int m_step = 0;
    // The last twelve operations, oldest first, with the gap number in brackets where one was
    // noted.
    QStringList m_trail;
};

} // namespace

// Runs one GapWalk for each data row. The window's view is a fake, so the test needs no widgets
// and no screen.
class GapModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSessionsKeepTheGapsConsistent_data();
    void randomSessionsKeepTheGapsConsistent();
};

void GapModelTest::randomSessionsKeepTheGapsConsistent_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("exercise");
    for (quint64 n = 1; n <= 10; ++n) {
        QTest::addRow("exercise 3, seed %llu", n) << n * 7919 << 3;
        QTest::addRow("exercise 4, seed %llu", n) << n * 104729 << 4;
    }
    // One more seed to explore with.
    bool ok = false;
    const quint64 extra = qEnvironmentVariable("RIVEK_WALK_SEED").toULongLong(&ok);
    if (ok) {
        QTest::addRow("exercise 3, seed %llu from the environment", extra) << extra << 3;
        QTest::addRow("exercise 4, seed %llu from the environment", extra) << extra << 4;
    }
}

// Whatever the learner clicks and types, solved() counts the locked gaps, a
// solved gap keeps its text and look until Restart, a right answer moves on
// to the next open gap or ends the run, a wrong one is refused with the focus
// given back, and Restart reopens every gap with its base.
void GapModelTest::randomSessionsKeepTheGapsConsistent()
{
    QFETCH(quint64, seed);
    QFETCH(int, exercise);
    GapWalk walk(seed, exercise);
    walk.run(800);
    if (QTest::currentTestFailed()) {
        qWarning("seed %llu, %s", static_cast<unsigned long long>(seed), qPrintable(walk.trail()));
        return;
    }
    qInfo("seed %llu: every gap solved %d times", static_cast<unsigned long long>(seed),
          walk.accomplished());
    QVERIFY2(walk.accomplished() > 0,
             qPrintable(QStringLiteral("seed %1: the walk never solved every gap").arg(seed)));
}

// Creates a QCoreApplication only; a test that builds widgets needs QTEST_MAIN instead.
QTEST_GUILESS_MAIN(GapModelTest)
#include "tst_gapmodel.moc"
