// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakedrillview.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"
#include "verbdrill/questionset.h"
#include "walk.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

using namespace rivek;
using Ctl = DrillControl;

namespace {

// Plays long random sessions on the verb drill and checks it against a small model after each
// step. DrillWalk chooses an action that the window offers, hands it to the real VerbDrill,
// changes its own model in the same way and compares the two. The answers come from the set
// tables, except in a Plus run, where the flow is asked. The seed fixes both the learner's actions
// and the drill's draws, so a failure can be replayed from the seed in its message. What is
// expected must be read before a press, because the press may already show the next item.
const QString crlfText = QStringLiteral("\r\n");
const QString startCaption = QStringLiteral("&Start");
const QString restartCaption = QStringLiteral("&Restart");
const QString solutionPrefix = QStringLiteral("The correct solution is: ");
// A Plus run is ended by this count and not by an emptied list, since its items may come again.
constexpr int plusRunLength = 50;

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

// Right and Wrong both press Next and differ in what is typed first. Type fills the answer box
// without pressing anything.
enum class Op
{
    Start,
    Right,
    Wrong,
    Solution,
    Plus,
    Exercise1,
    Exercise2a,
    Type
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
    case Op::Type:
        return "type";
    }
    return "?";
}

// A learner at one drill window: presses only what the window offers, with
// a model of what the flow must show after each press.
class DrillWalk
{
public:
    // The learner's choices and the drill's draws have separate generators, so an extra draw by
    // one does not shift the other. Both come from the one seed, which makes the whole walk
    // repeatable.
    DrillWalk(std::uint64_t seed, DrillExercise exercise)
        : m_seed(seed), m_ops(seed), m_random(seed ^ 0x5DEECE66Dull),
          m_flow(m_view, m_random, exercise), m_exercise(exercise)
    {
        m_flow.load();
    }

    void run(int steps)
    {
        // The step is a member so that a failure message can name it.
        for (m_step = 1; m_step <= steps; ++m_step) {
            const Op op = chooseOp();
            m_trail.append(QString::fromLatin1(nameOf(op)));
            // The last twelve actions are enough to see what led to a failure and keep its message
            // short.
            if (m_trail.size() > 12)
                m_trail.removeFirst();
            perform(op);
            // A failed check can leave only the function it stands in, so the failure has to be
            // asked for here; otherwise the walk would go on with a model that no longer fits.
            if (QTest::currentTestFailed())
                return;
            checkInvariants();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Accomplished runs by mode: basic, Plus, 2a.
    const std::array<int, 3> &completed() const { return m_completed; }

private:
    QString where(const QString &what) const
    {
        return QStringLiteral("seed %1 step %2 after [%3]: %4")
            .arg(m_seed)
            .arg(m_step)
            .arg(m_trail.join(u' '), what);
    }

    Mode mode() const
    {
        // The exercise is asked first because a Plus run exists in exercise 1 alone.
        if (m_exercise == DrillExercise::Questions)
            return Mode::Questions;
        return m_plusRun ? Mode::Plus : Mode::Basic;
    }

    bool pressable(Ctl ctl) const { return m_view.isVisible(ctl) && m_view.isEnabled(ctl); }

    // Gives 0 to n - 1, so n must be at least 1.
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_ops); }

    // Mostly answers while a run is on, mostly starts or switches between runs.
    Op chooseOp()
    {
        // Next is enabled exactly while a run is on, which checkInvariants confirms after each
        // step.
        const bool on = m_view.isEnabled(Ctl::Next);
        std::vector<std::pair<Op, int>> offered;
        if (pressable(Ctl::Start))
            offered.emplace_back(Op::Start, on ? 1 : 20);
        if (pressable(Ctl::Next)) {
            // With Next, Solution, one switch and Type on offer the weights are 160 + 24 + 12 + 1
            // + 5 = 202, so about four actions in five are right answers. Without that lead the
            // long runs would seldom be finished.
            offered.emplace_back(Op::Right, 160);
            offered.emplace_back(Op::Wrong, 24);
        }
        if (pressable(Ctl::Solution))
            offered.emplace_back(Op::Solution, 12);
        if (pressable(Ctl::Plus))
            offered.emplace_back(Op::Plus, on ? 1 : 10);
        if (pressable(Ctl::GoTo1))
            offered.emplace_back(Op::Exercise1, on ? 1 : 4);
        if (pressable(Ctl::GoTo2a))
            offered.emplace_back(Op::Exercise2a, on ? 1 : 4);
        // Typing is offered in any state, so the total is above zero and draw gets a valid range.
        offered.emplace_back(Op::Type, 5);
        int total = 0;
        for (const auto &o : offered)
            total += o.second;
        // The number is walked down through the weights. With Start at 20 and Type at 5, a 21
        // passes Start, leaves 1 and falls to Type.
        int at = draw(total);
        for (const auto &o : offered) {
            if (at < o.second)
                return o.first;
            at -= o.second;
        }
        return Op::Type;
    }

    // The sign is read from the window, so the expected answer follows what the learner sees.
    bool yesSign() const { return m_view.text(Ctl::BeforeGap) == QStringLiteral("Igen,"); }

    // The answer the item shown asks for, from the set tables; Plus builds
    // its own, checked form by form elsewhere.
    QString expectedAnswer() const
    {
        // Good only while a run is on, when the item is a valid index.
        const auto item = static_cast<std::size_t>(m_flow.item());
        switch (mode()) {
        case Mode::Basic:
            return basicset::answers[item].toString();
        case Mode::Plus:
            return m_flow.expected();
        case Mode::Questions:
            // A question has two right answers, and the sign shown decides between them.
            return (yesSign() ? questionset::questions[item].yes : questionset::questions[item].no)
                .toString();
        }
        return QString();
    }

    // The transcript line of the item shown, answered with `answer`.
    QString transcriptLine(const QString &answer) const
    {
        // To be called before Next is pressed, as the item and the sign may change with it.
        const auto item = static_cast<std::size_t>(m_flow.item());
        if (mode() == Mode::Questions)
            return m_view.text(Ctl::BeforeGap) + u' ' + answer + u' ' +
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
            // This is wrong because case counts, and it relies on the answer beginning with a
            // small letter; otherwise it would be the right answer again.
            return answer.left(1).toUpper() + answer.mid(1);
        case 5:
            return answer + u'x';
        case 6:
            // A tab is not a blank, so it is not trimmed away.
            return answer + u'\t';
        case 7:
            return answer.left(answer.size() - 1);
        default:
            if (mode() == Mode::Questions) {
                const auto &q = questionset::questions[static_cast<std::size_t>(m_flow.item())];
                // The answer for the other sign fits the same question, so this catches a drill
                // that ignores the sign.
                return (yesSign() ? q.no : q.yes).toString();
            }
            // A blank splits the answer after its first letter: "megyek" would become " m egyek".
            // The leading blank is forgiven, the inner one is not.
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
        // Remembers where the log ends, so that mid(logged) gives just the entries of this action.
        const qsizetype logged = m_view.log.size();
        switch (op) {
        case Op::Start:
            m_flow.start();
            m_running = true;
            m_done = false;
            m_accepted = 0;
            // Must be emptied before checkPresented, which already enters the first item of the
            // new run.
            m_presented.clear();
            m_transcript.clear();
            // Starting neither beeps nor tells anything. The view keeps the focus in a field, so
            // it leaves no entry here.
            WALK_COMPARE(m_view.log.mid(logged), QStringList());
            WALK_COMPARE(m_flow.presented(), 1);
            if (mode() == Mode::Plus)
                WALK_VERIFY(m_view.isVisible(Ctl::DrawCount));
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
            // The whole map of texts is copied, answer box included, because showing the solution
            // must not even clear what the learner has typed.
            const auto before = m_view.texts;
            const int item = m_flow.item();
            m_flow.showSolution();
            WALK_COMPARE(m_view.log.mid(logged), QStringList{QStringLiteral("message")});
            WALK_VERIFY(m_view.messages.back().icon == MessageIcon::Information);
            WALK_COMPARE(m_view.messages.back().text, solutionPrefix + want);
            WALK_VERIFY(m_view.focused == Ctl::Answer);
            WALK_VERIFY(m_view.texts == before);
            WALK_COMPARE(m_flow.item(), item);
            break;
        }
        case Op::Plus:
            m_flow.switchToPlus();
            m_plusRun = true;
            // Switching to another set brings the Start caption back, even if a run had been
            // accomplished before.
            m_restart = false;
            endRun();
            WALK_COMPARE(m_flow.isPlusRun(), true);
            WALK_COMPARE(m_flow.presented(), 0);
            WALK_VERIFY(!m_view.isVisible(Ctl::Plus) && !m_view.isVisible(Ctl::PlusHint));
            // The count stays hidden until the Plus run is started.
            WALK_VERIFY(!m_view.isVisible(Ctl::DrawCount));
            break;
        case Op::Exercise1:
            m_flow.switchToVerbForms();
            m_exercise = DrillExercise::VerbForms;
            m_plusRun = false;
            m_restart = false;
            endRun();
            WALK_VERIFY(!m_view.isEnabled(Ctl::GoTo1) && m_view.isEnabled(Ctl::GoTo2a));
            WALK_COMPARE(m_view.text(Ctl::Instruction),
                         QStringLiteral("1. Put in the right verb forms."));
            WALK_VERIFY(!m_view.isVisible(Ctl::Picture));
            // Accepted answers are emptied from the list during a run, so this proves that the
            // switch fills it again even when it cuts a run short.
            for (int i = 0; i < basicset::itemCount; ++i)
                WALK_COMPARE(m_flow.basicAnswers()[std::size_t(i)],
                             basicset::answers[std::size_t(i)].toString());
            break;
        case Op::Exercise2a:
            m_flow.switchToQuestions();
            m_exercise = DrillExercise::Questions;
            m_plusRun = false;
            m_restart = false;
            endRun();
            WALK_VERIFY(!m_view.isEnabled(Ctl::GoTo2a) && m_view.isEnabled(Ctl::GoTo1));
            WALK_VERIFY(m_view.isVisible(Ctl::Picture));
            // The picture is visible but has no icon yet, since a sign comes with the first
            // question.
            WALK_COMPARE(m_view.picture, 0);
            break;
        case Op::Type:
            // Typing alone moves nothing; the next press has to cope with it.
            m_view.type(draw(2) == 0 ? junk() : QString(draw(3), u' '));
            WALK_COMPARE(m_view.log.mid(logged), QStringList());
            break;
        }
    }

    void answerRight(qsizetype logged)
    {
        // The answer and the transcript line are taken first, because Next replaces the item they
        // are built from.
        const QString want = expectedAnswer();
        WALK_VERIFY(!want.isEmpty() && want.front().isLower());
        const QString line = transcriptLine(want);
        m_view.type(rightVariant(want));
        m_flow.next();
        // The model moves on before the comparisons because checkPresented reads this count for
        // the blank before the ending and for the Plus counter.
        ++m_accepted;
        m_transcript += line;
        WALK_COMPARE(m_view.text(Ctl::Transcript), m_transcript);
        WALK_COMPARE(m_view.text(Ctl::Answer), QString());
        const QStringList added = m_view.log.mid(logged);
        // The accepted answer was not the last one, so a new item must be shown without a sound or
        // a message.
        if (m_accepted < runLength(mode())) {
            WALK_COMPARE(added, QStringList());
            checkPresented();
            return;
        }
        // The run is accomplished: one beep (Plus: two), then the message.
        const QStringList done = mode() == Mode::Plus ? QStringList{"beep", "beep", "message"}
                                                      : QStringList{"beep", "message"};
        WALK_COMPARE(added, done);
        WALK_COMPARE(m_view.messages.back().text, accomplishedText);
        WALK_VERIFY(m_view.messages.back().icon == MessageIcon::Exclamation);
        WALK_VERIFY(m_view.focused == Ctl::Start);
        // checkPresented has refused repeats, so a set as large as the table means that the whole
        // table was shown. Plus may repeat, so it keeps no set.
        if (mode() != Mode::Plus)
            WALK_COMPARE(int(m_presented.size()), runLength(mode()));
        // The lists were emptied answer by answer; they must be full again by now, ready for a
        // restart.
        if (mode() == Mode::Basic) {
            for (const QString &answer : m_flow.basicAnswers())
                WALK_VERIFY(!answer.isEmpty());
        } else if (mode() == Mode::Questions) {
            for (int i = 0; i < questionset::itemCount; ++i)
                WALK_VERIFY(!m_flow.questions()[std::size_t(i)].isEmpty());
        }
        m_running = false;
        m_done = true;
        // This outlasts the next start and is taken back by a switch.
        m_restart = true;
        // The mode serves as the index, so the order of the enum decides which count is printed
        // under which name.
        ++m_completed[std::size_t(mode())];
    }

    void answerWrong(qsizetype logged)
    {
        const QString want = expectedAnswer();
        const QString typed = wrongVariant(want);
        auto before = m_view.texts;
        // The answer box is left out of the comparison because Next squeezes it; it is checked on
        // its own below.
        before.remove(Ctl::Answer);
        const int item = m_flow.item();
        const int presented = m_flow.presented();
        // Copies are kept so that the lists can be compared afterwards: a wrong answer must not
        // take an item off them.
        const auto answers = m_flow.basicAnswers();
        const auto questions = m_flow.questions();
        m_view.type(typed);
        m_flow.next();
        WALK_COMPARE(m_view.log.mid(logged), (QStringList{"beep", "message"}));
        WALK_COMPARE(m_view.messages.back().text, wrongAnswerText);
        WALK_VERIFY(m_view.messages.back().icon == MessageIcon::Exclamation);
        WALK_COMPARE(m_view.text(Ctl::Answer), squeezed(typed));
        auto after = m_view.texts;
        after.remove(Ctl::Answer);
        WALK_VERIFY(after == before);
        WALK_COMPARE(m_flow.item(), item);
        WALK_COMPARE(m_flow.presented(), presented);
        WALK_VERIFY(m_flow.basicAnswers() == answers && m_flow.questions() == questions);
    }

    // A newly shown item: inside its table, not yet shown in this run (the
    // Plus run may repeat), and the window shows that very item.
    void checkPresented()
    {
        const int item = m_flow.item();
        // Checked before the item is used as an index into the tables below.
        WALK_VERIFY(item >= 0 && item < tableSize(mode()));
        if (QTest::currentTestFailed())
            return;
        const auto at = static_cast<std::size_t>(item);
        WALK_VERIFY(m_view.focused == Ctl::Answer);
        if (mode() != Mode::Plus) {
            // An item shown twice in one run fails here, at the moment it comes back.
            WALK_VERIFY(!m_presented.contains(item));
            m_presented.insert(item);
        }
        switch (mode()) {
        case Mode::Basic:
            WALK_COMPARE(m_view.text(Ctl::BeforeGap), basicset::heads[at].toString());
            // A basic item has a blank before its tail, while a Plus item, below, shows the tail
            // as it is.
            WALK_COMPARE(m_view.text(Ctl::AfterGap), u' ' + basicset::tails[at].toString());
            break;
        case Mode::Plus:
            WALK_COMPARE(m_view.text(Ctl::BeforeGap), basicset::heads[at].toString());
            WALK_COMPARE(m_view.text(Ctl::AfterGap), basicset::tails[at].toString());
            // The first item shows no number. After one accepted answer the count reads 2, the
            // number of the item now shown.
            WALK_COMPARE(m_view.text(Ctl::DrawCount),
                         m_accepted == 0 ? QString() : QString::number(m_accepted + 1));
            break;
        case Mode::Questions: {
            const questionset::Question &q = questionset::questions[at];
            WALK_COMPARE(m_view.text(Ctl::VerbHint), q.question.toString());
            // The first question of a run stands without the blank.
            WALK_COMPARE(m_view.text(Ctl::AfterGap),
                         (m_accepted == 0 ? QString() : QStringLiteral(" ")) + q.ending.toString());
            const QString sign = m_view.text(Ctl::BeforeGap);
            WALK_VERIFY(sign == QStringLiteral("Igen,") || sign == QStringLiteral("Nem,"));
            // Entry 8 is the sign for yes and entry 9 the one for no, so the picture has to agree
            // with the word before the gap.
            WALK_COMPARE(m_view.picture, pictureIcons[yesSign() ? 8 : 9]);
            break;
        }
        }
    }

    int openCount(const QString *first, int count) const
    {
        // An empty text marks an item already answered, so the others are the ones still open.
        return int(
            std::count_if(first, first + count, [](const QString &s) { return !s.isEmpty(); }));
    }

    void checkInvariants()
    {
        WALK_VERIFY(m_flow.exercise() == m_exercise);
        WALK_COMPARE(m_flow.isPlusRun(), m_plusRun);
        // Next and Solution go with a running run and Start with a stopped one, so the three are
        // never all on offer.
        WALK_COMPARE(m_view.isEnabled(Ctl::Next), m_running);
        WALK_COMPARE(m_view.isEnabled(Ctl::Solution), m_running);
        WALK_COMPARE(m_view.isEnabled(Ctl::Start), !m_running);
        WALK_COMPARE(m_view.text(Ctl::Start), m_restart ? restartCaption : startCaption);
        // One line per accepted answer of this run, and nothing else.
        WALK_COMPARE(m_view.text(Ctl::Transcript), m_transcript);

        // Typing does not end this state, so it is checked again after such a step; the last
        // message is then still the one that closed the run.
        if (m_done) {
            WALK_COMPARE(m_flow.presented(), 0);
            WALK_VERIFY(!m_view.defaults.value(Ctl::Next));
            WALK_VERIFY(!m_view.isVisible(Ctl::Picture));
            WALK_COMPARE(m_view.messages.back().text, accomplishedText);
            if (mode() == Mode::Basic)
                WALK_VERIFY(m_view.isVisible(Ctl::Plus) && m_view.isEnabled(Ctl::Plus));
        }
        // What follows needs a current item, which exists only during a run.
        if (!m_running)
            return;

        const int item = m_flow.item();
        WALK_VERIFY(item >= 0 && item < tableSize(mode()));
        if (QTest::currentTestFailed())
            return;
        // The item being asked counts as presented before it is answered: after 3 accepted answers
        // the flow reports 4.
        WALK_COMPARE(m_flow.presented(), m_accepted + 1);
        WALK_VERIFY(m_view.defaults.value(Ctl::Next));
        WALK_VERIFY(m_view.isVisible(Ctl::Picture));
        switch (mode()) {
        case Mode::Basic:
            // One entry goes for each accepted answer, so the open ones and the accepted ones add
            // up to the table.
            WALK_COMPARE(openCount(m_flow.basicAnswers().data(), basicset::itemCount),
                         basicset::itemCount - m_accepted);
            // The item shown is still open; it is emptied when its answer is accepted and not when
            // it is drawn.
            WALK_VERIFY(!m_flow.basicAnswers()[std::size_t(item)].isEmpty());
            // Shown, but it waits for the end of the run, whatever led to it.
            WALK_VERIFY(m_view.isVisible(Ctl::Plus) && !m_view.isEnabled(Ctl::Plus));
            break;
        case Mode::Plus:
            WALK_VERIFY(m_view.isVisible(Ctl::DrawCount) && !m_view.isVisible(Ctl::Plus));
            break;
        case Mode::Questions:
            WALK_COMPARE(openCount(m_flow.questions().data(), questionset::itemCount),
                         questionset::itemCount - m_accepted);
            WALK_VERIFY(!m_flow.questions()[std::size_t(item)].isEmpty());
            WALK_VERIFY(!m_view.isVisible(Ctl::Plus));
            break;
        }
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_ops;
    // The view and the generator must stay declared before the flow, which is built from them:
    // members are built in the order of declaration and not in that of the initialiser list.
    FakeDrillView m_view;
    SeededRandom m_random;
    VerbDrill m_flow;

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

void DrillModelTest::randomSessionsKeepTheRunConsistent_data()
{
    // The rows give a seed and an exercise number, where 1 stands for the verb forms and 2 for the
    // questions of 2a.
    walk::addSeedRows("1", 1, "2a", 2);
}

// Whatever the learner presses, each item comes at most once per run, the
// counts agree with the lists, the transcript holds one line per accepted
// answer, wrong answers and Solution change nothing, and an accomplished
// run leaves only Restart and the switches.
void DrillModelTest::randomSessionsKeepTheRunConsistent()
{
    QFETCH(quint64, seed);
    QFETCH(int, exercise);
    // Printed before the walk begins, so the seed is known even if the walk does not come to its
    // end.
    qInfo("seed %llu", static_cast<unsigned long long>(seed));
    DrillWalk walk(seed, exercise == 1 ? DrillExercise::VerbForms : DrillExercise::Questions);
    walk.run(1000);
    if (QTest::currentTestFailed())
        return;
    const auto &done = walk.completed();
    qInfo("accomplished runs: basic %d, Plus %d, 2a %d", done[0], done[1], done[2]);
    // A walk that never reached the end of a run would pass without having tested that end, so at
    // least one finished run is required.
    QVERIFY2(done[0] + done[1] + done[2] > 0,
             qPrintable(QStringLiteral("seed %1: the walk never finished a run").arg(seed)));
}

QTEST_GUILESS_MAIN(DrillModelTest)
#include "tst_drillmodel.moc"
