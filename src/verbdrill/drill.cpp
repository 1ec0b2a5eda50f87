// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drill.h"

#include "shared/answertext.h"
#include "shared/random.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/questionset.h"

namespace rivek {

namespace {
// Runs a drill as a loop of drawing an item, showing it, checking the typed answer and moving on,
// until the run's item count is reached. load or a switch prepares the window, start presents the
// first item, and next either rejects the answer or writes it to the transcript and presents
// another. The exercise and the Plus flag together select one of three modes, and most steps
// branch on them. The basic set and the questions mark a finished item by emptying its string, so
// those lists must be refilled before another run.
constexpr int basicItems = basicset::itemCount;
constexpr int plusItems = basicset::frameCount;
// Plus items are drawn with repetition from all 72 frames, so the run ends by this count and not
// by using up a list.
constexpr int plusRunLength = 50;
constexpr int questionItems = questionset::itemCount;
// Also serves as state: finishRun puts it on the Start button, and start compares the button's
// text with it to tell a restart from a first start.
const QString restartCaption = QStringLiteral("&Restart");
const QString heading1 = QStringLiteral("1. Put in the right verb forms.");
} // namespace

// Keeps references only, so the view and the random source must outlive the drill. Nothing is
// shown until load runs.
VerbDrill::VerbDrill(DrillView &view, RandomSource &random, DrillExercise exercise)
    : m_view(view), m_random(random), m_exercise(exercise)
{
}

// The question lists are not filled here, because start fills them for each run. The basic answers
// must be ready now: start refills them only on a restart.
void VerbDrill::load()
{
    m_plusRun = false;
    if (m_exercise == DrillExercise::VerbForms) {
        m_view.setText(DrillControl::Instruction, heading1);
        fillHeads();
        fillTails();
        fillBasicAnswers();
        m_view.setEnabled(DrillControl::GoTo1, false);
        m_title = lessonTitle(u": 1.");
    } else if (m_exercise == DrillExercise::Questions) {
        m_view.setText(DrillControl::Instruction, QStringLiteral("2a. Answer the questions."));
        m_title = lessonTitle(u": 2a.");
        m_view.setEnabled(DrillControl::GoTo2a, false);
    }
    m_view.setText(DrillControl::Caption, m_title);
}

void VerbDrill::start()
{
    m_view.setEnabled(DrillControl::Next, true);
    m_view.setEnabled(DrillControl::Solution, true);
    m_view.setDefault(DrillControl::Next, true);
    m_view.setVisible(DrillControl::Picture, true);
    if (m_view.isVisible(DrillControl::Plus))
        m_view.setEnabled(DrillControl::Plus, false);

    // After a switch the caption is "&Start" again, so this block is skipped; the switch has
    // already emptied the transcript.
    if (m_view.text(DrillControl::Start) == restartCaption) {
        m_presented = 0;
        m_view.setText(DrillControl::Transcript, QString());
        if (!m_plusRun)
            fillBasicAnswers();
    }

    if (m_exercise == DrillExercise::VerbForms) {
        m_view.setPictureBorder(true);
        if (!m_plusRun) {
            m_view.setVisible(DrillControl::Plus, true);
            // Shown but not pressed while the run lasts: Plus would wipe it.
            m_view.setEnabled(DrillControl::Plus, false);
            m_view.setVisible(DrillControl::PlusHint, true);
            drawItem(0, basicItems - 1);
            showVerbAndPerson();
            m_view.setText(DrillControl::BeforeGap, m_heads[m_item]);
            m_view.setText(DrillControl::AfterGap, u' ' + m_tails[m_item]);
        } else {
            m_view.setText(DrillControl::DrawCount, QString());
            m_view.setVisible(DrillControl::DrawCount, true);
            // The order matters: chooseVerb looks up verb and prefix by the drawn frame, and
            // presentPlusItem then builds the expected word from them.
            drawItem(0, plusItems - 1);
            chooseVerb();
            presentPlusItem();
            m_view.setVisible(DrillControl::Picture, true);
        }
    } else if (m_exercise == DrillExercise::Questions) {
        m_view.setPictureBorder(false);
        m_view.setVisible(DrillControl::Plus, false);
        m_view.setVisible(DrillControl::PlusHint, false);
        // Refilling all four lists on each start also brings back questions that an unfinished
        // earlier run had emptied.
        fillYesAnswers();
        fillNoAnswers();
        fillQuestions();
        fillEndings();
        drawItem(0, questionItems - 1);
        m_view.setText(DrillControl::VerbHint, m_questions[m_item]);
        m_view.setText(DrillControl::AfterGap, m_endings[m_item]);
        showSign();
    }

    m_view.focus(DrillControl::Answer);
    m_view.setEnabled(DrillControl::Start, false);
    // The item shown above counts as the first, so a basic run presents 18 more before the count
    // reaches 19 and the next accepted answer ends it.
    m_presented = 1;
}

// Not a plain getter: in the question exercise it also stores the result in m_expected, which
// acceptAnswer reads when it writes the transcript line. The call in next therefore has to come
// before acceptAnswer.
QString VerbDrill::currentExpected()
{
    if (m_exercise == DrillExercise::VerbForms)
        return m_plusRun ? m_expected : m_basicAnswers[m_item];
    if (m_exercise == DrillExercise::Questions) {
        chooseExpected();
        return m_expected;
    }
    return QString();
}

void VerbDrill::next()
{
    const QString typed = m_view.text(DrillControl::Answer);
    const QString squeezed = squeezeBlanks(typed);
    if (squeezed != typed)
        m_view.setText(DrillControl::Answer, squeezed);

    if (answerMatches(squeezed, currentExpected()))
        acceptAnswer();
    else
        rejectAnswer();
}

// Leaves the item and the typed text as they are, so the user can correct the answer and try
// again.
void VerbDrill::rejectAnswer()
{
    m_view.beep();
    m_view.message(MessageIcon::Exclamation, m_title, wrongAnswerText);
}

// The shown fields can be cleared first because the transcript line is built from the members, not
// from the view. Item 6 of the basic set gives "(ebéd után) visszamegyek az irodába"; an empty
// head or tail still contributes its blank.
void VerbDrill::acceptAnswer()
{
    m_view.setText(DrillControl::Answer, QString());
    m_view.setText(DrillControl::BeforeGap, QString());
    m_view.setText(DrillControl::AfterGap, QString());
    m_view.setText(DrillControl::VerbHint, QString());

    const QChar sp = u' ';
    QString line;
    if (m_exercise == DrillExercise::VerbForms && !m_plusRun) {
        line = m_heads[m_item] + sp + m_basicAnswers[m_item] + sp + m_tails[m_item] + lineBreak;
        // Must follow the building of the line, which reads this same string. Empty now means
        // done, and presentNextItem will not pick the item again.
        m_basicAnswers[m_item].clear();
    } else if (m_exercise == DrillExercise::VerbForms) {
        line = m_heads[m_item] + sp + m_expected + sp + m_tails[m_item] + lineBreak;
    } else if (m_exercise == DrillExercise::Questions) {
        m_questions[m_item].clear();
        line = m_yesOrNo + sp + m_expected + sp + m_endings[m_item] + lineBreak;
    }
    m_view.appendText(DrillControl::Transcript, line);
    presentNextItem();
}

bool VerbDrill::anyOpen(const QString *first, int count) const
{
    for (int i = 0; i < count; ++i) {
        if (!first[i].isEmpty())
            return true;
    }
    return false;
}

void VerbDrill::presentNextItem()
{
    bool shown = false;
    if (m_exercise == DrillExercise::VerbForms && !m_plusRun) {
        // The count says an item is left; the list must agree, or the redraw would never end.
        if (m_presented < basicItems && anyOpen(m_basicAnswers.data(), basicItems)) {
            // Draws blindly until it hits an open item. With one of 19 left that takes about 19
            // draws on average, and with none left it would not end, hence the anyOpen check.
            do {
                drawItem(0, basicItems - 1);
            } while (m_basicAnswers[m_item].isEmpty());
            ++m_presented;
            m_view.setText(DrillControl::BeforeGap, m_heads[m_item]);
            m_view.setText(DrillControl::AfterGap, u' ' + m_tails[m_item]);
            m_view.focus(DrillControl::Answer);
            showVerbAndPerson();
            shown = true;
        } else {
            finishRun();
            // All answers have been emptied by now; without the refill a new run would find
            // nothing open.
            fillBasicAnswers();
        }
    } else if (m_exercise == DrillExercise::VerbForms) {
        if (m_presented < plusRunLength) {
            drawItem(0, plusItems - 1);
            ++m_presented;
            m_view.setText(DrillControl::DrawCount, QString::number(m_presented));
            chooseVerb();
            presentPlusItem();
            shown = true;
        } else {
            m_view.beep();
            finishRun();
        }
    } else if (m_exercise == DrillExercise::Questions) {
        if (m_presented < questionItems && anyOpen(m_questions.data(), questionItems)) {
            do {
                drawItem(0, questionItems - 1);
            } while (m_questions[m_item].isEmpty());
            ++m_presented;
            m_view.setText(DrillControl::VerbHint, m_questions[m_item]);
            m_view.setText(DrillControl::AfterGap, u' ' + m_endings[m_item]);
            showSign();
            shown = true;
        } else {
            finishRun();
            fillQuestions();
        }
        // Uses the sign that showSign has just drawn, so it has to come after it.
        chooseExpected();
    }
    if (shown)
        m_view.focus(DrillControl::Answer);
}

// Leaves Start as the way on and gives it the restart caption. It does not refill any list; the
// callers that use up a list do that afterwards.
void VerbDrill::finishRun()
{
    m_view.beep();
    m_view.setDefault(DrillControl::Next, false);
    m_view.setEnabled(DrillControl::Next, false);
    m_view.message(MessageIcon::Exclamation, m_title, accomplishedText);
    m_view.setEnabled(DrillControl::Start, true);
    m_view.setText(DrillControl::Start, restartCaption);
    m_view.setEnabled(DrillControl::Solution, false);
    m_view.setVisible(DrillControl::Picture, false);
    if (m_view.isVisible(DrillControl::Plus))
        m_view.setEnabled(DrillControl::Plus, true);
    m_view.setText(DrillControl::BeforeGap, QString());
    m_view.setText(DrillControl::Answer, QString());
    m_view.setText(DrillControl::AfterGap, QString());
    m_view.setText(DrillControl::VerbHint, QString());
    m_view.focus(DrillControl::Start);
    m_presented = 0;
}

// Does not count the item as answered: it stays open, and the solution still has to be typed to
// move on.
void VerbDrill::showSolution()
{
    const QString text = currentExpected();
    m_view.message(MessageIcon::Information, m_title,
                   QStringLiteral("The correct solution is: ") + text);
    m_view.focus(DrillControl::Answer);
}

// Common ground of the three switches. It enables both exercise buttons and clears the Plus flag,
// so each caller sets its own button state and flag after this call, never before.
void VerbDrill::resetWindow()
{
    m_view.setText(DrillControl::Transcript, QString());
    m_view.setText(DrillControl::Answer, QString());
    m_view.setText(DrillControl::BeforeGap, QString());
    m_view.setText(DrillControl::AfterGap, QString());
    m_view.setText(DrillControl::Start, QStringLiteral("&Start"));
    m_view.setEnabled(DrillControl::Start, true);
    m_view.setEnabled(DrillControl::GoTo1, true);
    m_view.setEnabled(DrillControl::GoTo2a, true);
    m_view.setEnabled(DrillControl::Next, false);
    m_view.setEnabled(DrillControl::Solution, false);
    m_view.setVisible(DrillControl::Picture, false);
    m_view.setVisible(DrillControl::DrawCount, false);
    m_view.setText(DrillControl::DrawCount, QString());
    m_view.setText(DrillControl::VerbHint, QString());
    m_plusRun = false;
}

void VerbDrill::switchToPlus()
{
    resetWindow();
    // Set after resetWindow, which clears it. The exercise stays VerbForms, so the heads and tails
    // filled earlier serve the Plus run as well.
    m_plusRun = true;
    m_presented = 0;
    m_view.setVisible(DrillControl::PlusHint, false);
    m_view.setEnabled(DrillControl::Start, true);
    m_view.setVisible(DrillControl::Plus, false);
}

// Also the way back from Plus, since resetWindow ends that mode. The refill restores answers
// emptied in an unfinished run.
void VerbDrill::switchToVerbForms()
{
    m_exercise = DrillExercise::VerbForms;
    resetWindow();
    m_view.setEnabled(DrillControl::GoTo1, false);
    m_view.setText(DrillControl::Instruction, heading1);
    fillHeads();
    fillTails();
    fillBasicAnswers();
}

void VerbDrill::switchToQuestions()
{
    m_exercise = DrillExercise::Questions;
    resetWindow();
    m_view.setVisible(DrillControl::Picture, true);
    m_view.setPicture(0);
    m_view.setEnabled(DrillControl::GoTo2a, false);
    m_view.setText(DrillControl::Instruction,
                   QStringLiteral("2a. Answer the questions according to the sign."));
}

void VerbDrill::drawNumber(int low, int high) { m_drawn = drawBetween(m_random, low, high); }
void VerbDrill::drawItem(int low, int high) { m_item = drawBetween(m_random, low, high); }

} // namespace rivek
