// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakegapview.h"
#include "shared/texts.h"
#include "walk.h"

#include <QTest>

#include <array>
#include <climits>
#include <random>
#include <utility>
#include <vector>

using namespace rivek;
using Control = GapControl;

namespace {

// The ampersands belong to the compared text, so a changed shortcut letter fails the walk as well.
const QString startCaption = QStringLiteral("&Start");
const QString restartCaption = QStringLiteral("&Restart");
const QString solutionPrefix = QStringLiteral("The correct solution is: ");

// Runs of blanks made one blank, as Next leaves the gap; tabs stay.
QString squeezed(const QString &text)
{
    // A blank is dropped only when the result already ends in one: "a   b" gives "a b", and three
    // leading blanks leave one, so the ends are not trimmed here.
    QString out;
    for (const QChar c : text) {
        if (!(c == u' ' && out.endsWith(u' ')))
            out.append(c);
    }
    return out;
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

// The order matters: next() uses the value as an index into m_verdicts, and the closing qInfo
// prints index 0 as accepted, 1 as advised and 2 as refused.
enum class Verdict
{
    Accept,
    Advise,
    Wrong
};

// How Next must judge a gap's text: the subject's form, outer blanks and
// runs of blanks aside; then the second looks of DayOutStory and CommuteStory.
Verdict verdictFor(int exercise, int gap, int subject, const QString &expected, const QString &text)
{
    const QString s = squeezed(text);
    // expected is compared as it stands, so a form holding two blanks in a row could not match the
    // squeezed text.
    if (withoutOuterBlanks(s) == expected)
        return Verdict::Accept;
    // Compares s with its outer blanks still on: "kilépnek" is accepted here, " kilépnek" is not.
    if (exercise == 3 && gap == 1 && subject == 0 && s == QStringLiteral("kilépnek"))
        return Verdict::Accept;
    // Reached only when the expected form did not match. Leading blanks do no harm, but a trailing
    // one does: for gap 2 and subject 1 "dolgozok" is advised, while "dolgozok " falls through to
    // Wrong.
    if (exercise == 4 && gap >= 2 && gap <= 4 && subject == 1 && s.endsWith(QStringLiteral("ok")))
        return Verdict::Advise;
    return Verdict::Wrong;
}

} // namespace

namespace walk {
QString shown(BgrColour c)
{
    // Pads to six hex digits, so 255 reads 0x0000ff.
    return QStringLiteral("0x%1").arg(c, 6, 16, QChar(u'0'));
}
} // namespace walk

namespace {

// Right and Other type a text and press Next at once, Type leaves its text unjudged for a later
// step, and NextAsIs presses Next on whatever stands in the gap.
enum class Op
{
    Subject,
    Start,
    Focus,
    Right,
    Other,
    NextAsIs,
    Type,
    Solution
};

const char *nameOf(Op op)
{
    // There is no default case, so a compiler can warn when an Op is added without a name.
    switch (op) {
    case Op::Subject:
        return "subject";
    case Op::Start:
        return "start";
    case Op::Focus:
        return "focus";
    case Op::Right:
        return "right";
    case Op::Other:
        return "other";
    case Op::NextAsIs:
        return "next";
    case Op::Type:
        return "type";
    case Op::Solution:
        return "solution";
    }
    return "?";
}

// A learner at one story window: clicks into gaps, types and presses what
// the window offers, with a model of every gap beside it.
class GapWalk
{
public:
    // The seed feeds the one generator behind each draw, so seed and exercise together determine
    // the walk.
    GapWalk(std::uint64_t seed, int exercise)
        : m_seed(seed), m_exercise(exercise), m_ops(seed), m_w(exercise)
    {
        // The model starts as the window loads: no gap locked, each text at its load value, and no
        // target except that of the first gap.
        const int count = m_w.gapCount();
        m_locked.assign(std::size_t(count), false);
        m_targetSubject.assign(std::size_t(count), -1);
        for (const GapEntry &gap : m_w.data().gaps)
            m_texts.append(gap.atLoad.toString());
        // The first showing focused the first gap of the tab order.
        m_targetSubject[std::size_t(m_w.data().firstGap)] = 0;
    }

    void run(int steps)
    {
        // Checks the freshly loaded window before any operation; a failure here is reported as
        // step 0.
        checkInvariants();
        for (m_step = 1; m_step <= steps && !QTest::currentTestFailed(); ++m_step) {
            const Op op = chooseOp();
            // Recorded before the operation runs, so that a failure inside perform() names the
            // operation that caused it. perform() and next() add the gap number to this last
            // entry.
            m_trail.append(QString::fromLatin1(nameOf(op)));
            if (m_trail.size() > 12)
                m_trail.removeFirst();
            perform(op);
            // A failed check does not unwind the callers, so the flag is asked again here;
            // otherwise checkInvariants() would pile follow-up failures on the first one.
            if (QTest::currentTestFailed())
                return;
            checkInvariants();
        }
    }

    int completed() const { return m_completed; }
    // How often Next accepted, advised and refused.
    const std::array<int, 3> &verdicts() const { return m_verdicts; }

private:
    QString where(const QString &what) const
    {
        // The trail and what go in through one arg call, which fills both places in a single pass,
        // so a percent sign in the trail is not taken for a place marker.
        return QStringLiteral("seed %1 step %2 after [%3]: %4")
            .arg(m_seed)
            .arg(m_step)
            .arg(m_trail.join(u' '), what);
    }

    int count() const { return m_w.gapCount(); }
    // Gives 0 to n - 1, so n must be at least 1. Each call advances m_ops: a draw added or removed
    // anywhere changes the rest of the walk for a given seed.
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_ops); }
    QString form(int gap, int subject) const { return m_w.form(gap, subject); }
    // Asks the flow which gap is current but the model whether it is locked.
    bool openFocus() const { return !m_locked[std::size_t(m_w.flow.gap())]; }

    // Mostly answers while a run is on; between runs mostly Start.
    Op chooseOp()
    {
        const bool next = m_w.view.enabled.value(Control::Next);
        // The numbers are weights, not percentages. In a run with an open gap they add up to 76,
        // 40 of them for Right, so that the walk gets through the whole story; between runs with
        // an open gap they add up to 36, 20 of them for Start.
        std::vector<std::pair<Op, int>> offered{
            {Op::Subject, 3}, {Op::Start, next ? 1 : 20}, {Op::Focus, 8}};
        if (next) {
            offered.emplace_back(Op::NextAsIs, 5);
            if (openFocus()) {
                offered.emplace_back(Op::Right, 40);
                offered.emplace_back(Op::Other, 10);
            }
        }
        // A solved gap takes no typing.
        if (openFocus())
            offered.emplace_back(Op::Type, 5);
        if (m_w.view.enabled.value(Control::Solution))
            offered.emplace_back(Op::Solution, 4);
        int total = 0;
        for (const auto &o : offered)
            total += o.second;
        int at = draw(total);
        // Walks down the weights until at falls inside one. With Subject 3, Start 1 and Focus 8, a
        // draw of 5 becomes 2, then 1, and 1 < 8 picks Focus.
        for (const auto &o : offered) {
            if (at < o.second)
                return o.first;
            at -= o.second;
        }
        return Op::Focus;
    }

    QString blanks(int most) { return QString(draw(most + 1), u' '); }

    // Each variant differs from the answer only in outer blanks or in the length of inner runs,
    // which verdictFor() ignores; perform() checks that this holds.
    QString rightVariant(const QString &answer)
    {
        switch (draw(3)) {
        case 0:
            return answer;
        case 1:
            return blanks(3) + answer + blanks(3);
        default: {
            QString out = blanks(2);
            // Each inner blank becomes one to four blanks. Blanks are only lengthened, never put
            // inside a word, as that would make the answer wrong.
            for (const QChar c : answer)
                out += c == u' ' ? QString(1 + draw(4), u' ') : QString(c);
            return out + blanks(2);
        }
        }
    }

    // Other subjects' forms, near misses, junk, nothing, a long text, and
    // the two texts the stories look at a second time.
    QString otherVariant(int gap, const QString &answer)
    {
        static const QString letters = QStringLiteral("0123456789.,;!?-#x ");
        // Cases 8 to 10 share one text, so three draws in twelve go to the second looks; the
        // others have one draw each.
        switch (draw(12)) {
        case 0:
            return form(gap, (m_subject + 1) % subjectCount);
        case 1:
            return form(gap, (m_subject + 2) % subjectCount);
        case 2:
            return QString();
        case 3:
            return QString(1 + draw(8), u' ');
        case 4:
            return QString(20000, u'x');
        case 5:
            return answer + u'x';
        case 6:
            return answer.left(answer.size() - 1);
        case 7:
            // Neither squeezing nor trimming removes a tab, so this near miss must be refused.
            return answer + u'\t';
        case 8:
        case 9:
        case 10:
            // Tried at whichever gap is current, though the second look accepts it only at gap 1
            // with subject 0; elsewhere it must be judged like other texts.
            if (m_exercise == 3)
                return QStringLiteral("kilépnek");
            // "dolgozom" -> "dolgozok": a form the -ik verbs allow but do not prefer.
            return form(gap, 1).chopped(1) + u'k';
        default: {
            QString out;
            for (int n = 1 + draw(12); n > 0; --n)
                out += letters[draw(int(letters.size()))];
            return out;
        }
        }
    }

    // The open gap after `gap` in the order Next moves on, round to gap 0.
    int nextOpen(int gap) const
    {
        // k runs up to count() itself, so the gap comes last in its own search: with five gaps,
        // from gap 3 the order is 4, 0, 1, 2, 3. The result is -1 only when all gaps are locked.
        for (int k = 1; k <= count(); ++k) {
            const int i = (gap + k) % count();
            if (!m_locked[std::size_t(i)])
                return i;
        }
        return -1;
    }

    // Does one operation on the window and the same on the model, then compares what the view
    // logged meanwhile. State that should not have moved is left to checkInvariants().
    void perform(Op op)
    {
        FakeGapView &view = m_w.view;
        // The log only grows during the walk, so mid(logged) is exactly what this operation added.
        const qsizetype logged = view.log.size();
        switch (op) {
        case Op::Subject:
            // A new subject alone leaves m_targetSubject untouched: a gap keeps its old target
            // until it is focused, judged or has its solution shown.
            m_subject = draw(subjectCount);
            m_w.flow.chooseSubject(m_subject);
            WALK_COMPARE(view.log.mid(logged), QStringList());
            break;
        case Op::Start:
            m_w.flow.start();
            // Only Restart rewrites and reopens the gaps; Start only goes to gap 0.
            if (m_restart) {
                // Restart goes back to the base text, which need not be the text at load. The
                // targets of gaps other than 0 are not reset, so they still follow the subject of
                // the earlier run.
                for (int i = 0; i < count(); ++i) {
                    m_texts[i] = m_w.data().gaps[std::size_t(i)].base.toString();
                    m_locked[std::size_t(i)] = false;
                }
                m_solved = 0;
                WALK_COMPARE(m_w.flow.solved(), 0);
            }
            m_running = true;
            m_targetSubject[0] = m_subject;
            WALK_COMPARE(view.log.mid(logged), QStringList{QStringLiteral("focus 0")});
            // Start also fills the fixed boxes whose text depends on the subject, using the
            // subject chosen at that moment.
            for (const SubjectText &fixed : m_w.data().subjectTexts)
                WALK_COMPARE(view.fixedTexts.value(fixed.box),
                             fixed.texts[std::size_t(m_subject)].toString());
            break;
        case Op::Focus: {
            static const int strays[] = {-1, INT_MIN, INT_MAX};
            // One focus in five goes to a gap that does not exist; half of these use count(), the
            // first index past the end, and the rest draw from strays.
            const int gap =
                draw(5) == 0 ? (draw(2) == 0 ? count() : strays[draw(3)]) : draw(count());
            m_trail.last() += QStringLiteral("(%1)").arg(gap);
            if (gap >= 0 && gap < count()) {
                // The fake view does not take clicks by itself, so its focus is set by hand before
                // the flow is told, as a real click would do.
                view.focused = gap;
                m_targetSubject[std::size_t(gap)] = m_subject;
            }
            // No such box: nothing may move.
            m_w.flow.gapFocused(gap);
            WALK_COMPARE(view.log.mid(logged), QStringList());
            break;
        }
        case Op::Right:
        case Op::Other:
        case Op::Type: {
            const int gap = m_w.flow.gap();
            const QString answer = form(gap, m_subject);
            // Any other text is judged as the window must; most are wrong.
            const QString typed = op == Op::Other || (op == Op::Type && draw(2) == 0)
                                      ? otherVariant(gap, answer)
                                      : rightVariant(answer);
            // Only the view and the model get the text; the flow is not called and meets it at the
            // next press of Next.
            view.texts[gap] = typed;
            m_texts[gap] = typed;
            // Tests the walk itself: if rightVariant() and verdictFor() disagreed, the later
            // comparisons would mean nothing.
            if (op == Op::Right)
                WALK_VERIFY(verdictFor(m_exercise, gap, m_subject, answer, typed) ==
                            Verdict::Accept);
            if (op != Op::Type)
                next(logged);
            break;
        }
        case Op::NextAsIs:
            next(logged);
            break;
        case Op::Solution: {
            const int gap = m_w.flow.gap();
            const auto at = std::size_t(gap);
            // What Next accepts now, also right after a change of subject.
            const QString want = form(gap, m_subject);
            // Showing the solution neither fills nor locks the gap, so the model changes nothing
            // but its target.
            m_w.flow.showSolution();
            m_targetSubject[at] = m_subject;
            WALK_COMPARE(view.log.mid(logged), (QStringList{QStringLiteral("message"),
                                                            QStringLiteral("focus %1").arg(gap)}));
            WALK_COMPARE(view.messages.back().text, solutionPrefix + want);
            WALK_VERIFY(view.messages.back().icon == MessageIcon::Exclamation);
            break;
        }
        }
    }

    void next(qsizetype logged)
    {
        FakeGapView &view = m_w.view;
        const int gap = m_w.flow.gap();
        const auto at = std::size_t(gap);
        // Text, gap and verdict are taken before flow.next(), which rewrites the text in the view
        // and may move on to another gap.
        const QString typed = view.texts[gap];
        const Verdict verdict = verdictFor(m_exercise, gap, m_subject, form(gap, m_subject), typed);
        m_trail.last() += QStringLiteral("(%1)").arg(gap);
        m_w.flow.next();
        ++m_verdicts[std::size_t(verdict)];
        // The squeezed text stays in the gap whatever the verdict; a single blank at either end
        // survives.
        m_texts[gap] = squeezed(typed);
        m_targetSubject[at] = m_subject;
        const QStringList added = view.log.mid(logged);
        switch (verdict) {
        case Verdict::Accept:
            // Next can be pressed on a locked gap that has the focus again. Accepting it a second
            // time must not count it twice, or m_solved would reach count() too early.
            if (!m_locked[at]) {
                m_locked[at] = true;
                ++m_solved;
            }
            if (m_solved == count()) {
                // The last gap: the message alone, and the focus stays.
                WALK_COMPARE(added, QStringList{QStringLiteral("message")});
                WALK_COMPARE(view.messages.back().text, accomplishedText);
                m_running = false;
                // Never set back to false, so from the first finished story on, pressing Start in
                // the middle of a run also rewrites and reopens the gaps.
                m_restart = true;
                ++m_completed;
            } else {
                // Not -1 here: m_solved is below count(), so at least one gap is open.
                const int then = nextOpen(gap);
                WALK_COMPARE(added, QStringList{QStringLiteral("focus %1").arg(then)});
                m_targetSubject[std::size_t(then)] = m_subject;
            }
            break;
        case Verdict::Advise:
            // Advice comes without a beep, a focus move or a lock, and its text must differ from
            // the refusal.
            WALK_COMPARE(added, QStringList{QStringLiteral("message")});
            WALK_VERIFY(view.messages.back().text != wrongAnswerText);
            WALK_VERIFY(!view.messages.back().text.isEmpty());
            break;
        case Verdict::Wrong:
            // The order counts: beep, message, then the focus back to the same gap. A locked gap
            // refused after a change of subject stays locked.
            WALK_COMPARE(added, (QStringList{QStringLiteral("beep"), QStringLiteral("message"),
                                             QStringLiteral("focus %1").arg(gap)}));
            WALK_COMPARE(view.messages.back().text, wrongAnswerText);
            break;
        }
    }

    void checkInvariants()
    {
        const FakeGapView &view = m_w.view;
        const GapFill &flow = m_w.flow;
        const int gap = flow.gap();
        WALK_VERIFY(gap >= 0 && gap < count());
        // gap has to be in range before anything below relies on it.
        if (QTest::currentTestFailed())
            return;
        WALK_COMPARE(view.focused, gap);
        WALK_COMPARE(flow.subject(), m_subject);
        WALK_COMPARE(flow.solved(), m_solved);
        WALK_VERIFY(flow.solved() <= count());
        int locked = 0;
        for (int i = 0; i < count(); ++i) {
            const auto at = std::size_t(i);
            const GapEntry &entry = m_w.data().gaps[at];
            // The look comes from the view, not the model, so the lock is checked as the learner
            // would see it.
            const GapLook look = view.looks[at];
            WALK_COMPARE(look.locked, bool(m_locked[at]));
            locked += look.locked ? 1 : 0;
            WALK_COMPARE(view.texts[i], m_texts[i]);
            if (look.locked) {
                WALK_COMPARE(look.text, brightWhite);
                // A solved colour must still lead back to the gap's kind.
                WALK_COMPARE(kindOfSolvedColour(look.background), entry.kind.toString());
            } else {
                WALK_COMPARE(look.text, black);
                WALK_COMPARE(look.background, entry.colour);
                WALK_VERIFY(look.fontSize == 12.0);
            }
            // A gap not yet focused has an empty target; afterwards the target is the form for the
            // subject noted then, which may no longer be the chosen one.
            const int s = m_targetSubject[at];
            WALK_COMPARE(flow.targets()[at], s < 0 ? QString() : form(i, s));
            if (QTest::currentTestFailed())
                return;
        }
        // Ties the locks visible in the view to the flow's own count, which was compared with
        // m_solved above.
        WALK_COMPARE(locked, flow.solved());
        WALK_COMPARE(view.enabled.value(Control::Next), m_running);
        WALK_COMPARE(view.enabled.value(Control::Solution), m_running);
        WALK_COMPARE(view.start, m_restart ? restartCaption : startCaption);
        // Checked only during a run, because Next may already be the default button before the
        // first Start.
        if (m_running)
            WALK_VERIFY(view.defaults.value(Control::Next));
        // Stays true until Restart: with all gaps locked only Subject, Focus and Start are
        // offered, and the first two add no message.
        if (flow.solved() == count()) {
            WALK_VERIFY(!m_running && !view.defaults.value(Control::Next));
            WALK_COMPARE(view.messages.back().text, accomplishedText);
        }
        if (m_exercise == 3)
            WALK_COMPARE(view.strip()[1], dayout::pictureOf(gap));
    }

    std::uint64_t m_seed;
    int m_exercise;
    // The standard fixes this engine's output but not that of uniform_int_distribution, so a seed
    // replays the same walk only with the same standard library.
    std::mt19937_64 m_ops;
    StoryWindow m_w;

    // The model.
    int m_subject = 0;
    bool m_running = false; // Next and Solution are offered
    bool m_restart = false; // Start reads "&Restart"
    int m_solved = 0;
    // Set only when Next accepts, cleared only by Restart.
    std::vector<bool> m_locked;
    QStringList m_texts;
    std::vector<int> m_targetSubject; // subject of each gap's target, -1 while unfilled
    int m_completed = 0;
    std::array<int, 3> m_verdicts{};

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
    walk::addSeedRows("3", 3, "4", 4);
}

// Whatever the learner clicks and types, solved() counts the locked gaps,
// a locked gap keeps its text and look until Restart, Next moves on to the
// next open gap or ends the run with the accomplished message, a wrong
// form only beeps and tells, and Restart reopens every gap with its base.
void GapModelTest::randomSessionsKeepTheGapsConsistent()
{
    QFETCH(quint64, seed);
    QFETCH(int, exercise);
    // Printed before the walk begins, so the seed is known even if the process dies on the way.
    qInfo("seed %llu", static_cast<unsigned long long>(seed));
    GapWalk walk(seed, exercise);
    walk.run(800);
    if (QTest::currentTestFailed())
        return;
    qInfo("solved every gap %d times; Next accepted %d, advised %d, refused %d", walk.completed(),
          walk.verdicts()[0], walk.verdicts()[1], walk.verdicts()[2]);
    // Without one finished story the checks on the accomplished message and on Restart would have
    // passed unused, so such a walk counts as a failure.
    QVERIFY2(walk.completed() > 0,
             qPrintable(QStringLiteral("seed %1: the walk never solved every gap").arg(seed)));
}

// Creates a QCoreApplication only; a test that builds widgets needs QTEST_MAIN instead.
QTEST_GUILESS_MAIN(GapModelTest)
#include "tst_gapmodel.moc"
