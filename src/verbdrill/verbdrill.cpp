// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/verbdrill.h"

#include "shared/answertext.h"
#include "shared/globals.h"
#include "shared/random.h"
#include "verbdrill/basicset.h"
#include "verbdrill/questionset.h"

namespace rivek {

namespace {
// Runs the verb drill one item at a time, seeing the window only through DrillView. load() sets
// the window up, start() picks the first item, and next() checks the typed answer; acceptanswer()
// then logs it in Text4 and hands over to mehet(), which shows another item or ends the run
// through kesz(). m_exercise and m_plus choose the branch in almost every step, m_item is the item
// on show, and m_running counts the items shown in this run. An item is marked as done by blanking
// its string, so the lists must be set up again before a new run.
constexpr int basicItems = basicset::itemCount;
constexpr int plusItems = basicset::frameCount;
// Plus ends by count, not by using items up. start() sets m_running to 1 and mehet() raises it
// after each accepted answer but the last, so the 50th accepted answer finds 50 < 50 false and
// ends the run.
constexpr int plusRunLength = 50;
constexpr int questionItems = questionset::itemCount;
// Doubles as a flag: kesz() puts it on Command1 and start() compares against it to tell a restart
// from a first start.
const QString restartCaption = QStringLiteral("&Restart");
const QString heading1 = QStringLiteral("1. Put in the right verb forms.");
} // namespace

// Keeps references only, so the view and the random source must outlive the flow. No view call is
// made before load(), so a window still under construction can pass itself.
VerbDrill::VerbDrill(DrillView &view, RandomSource &random, DrillExercise exercise)
    : m_view(view), m_random(random), m_exercise(exercise)
{
}

void VerbDrill::load()
{
    m_plus = 0;
    settexts();
    // title is shared, not a member. The suffixes go on after settexts(), and the caption is set
    // only once both are there; the message boxes show the same string later.
    title += lessonSuffix;
    if (m_exercise == DrillExercise::VerbForms) {
        m_view.setText(DrillCtl::Label2, heading1);
        headlista();
        taillista();
        kulcslista();
        m_view.setEnabled(DrillCtl::Command5, false);
        title += QStringLiteral(": 1.");
    } else if (m_exercise == DrillExercise::Questions) {
        m_view.setText(DrillCtl::Label2, QStringLiteral("2a. Answer the questions."));
        title += QStringLiteral(": 2a.");
        m_view.setEnabled(DrillCtl::Command6, false);
    }
    m_view.setText(DrillCtl::Caption, title);
    seticons();
    kepek();
}

// Copies six entries of iconids, passing over 2 and 6. As these are copies, a later change to
// iconids does not reach m_personIcons; load() calls this after seticons().
void VerbDrill::kepek()
{
    m_personIcons = {iconids[0], iconids[1], iconids[3], iconids[4], iconids[5], iconids[7]};
}

void VerbDrill::start()
{
    m_view.setEnabled(DrillCtl::Command2, true);
    m_view.setEnabled(DrillCtl::Command8, true);
    m_view.setDefault(DrillCtl::Command2, true);
    m_view.setVisible(DrillCtl::Image7, true);
    if (m_view.isVisible(DrillCtl::Plus))
        m_view.setEnabled(DrillCtl::Plus, false);

    // Only a finished run leaves this caption, so the log of the last run stays readable until the
    // learner restarts.
    if (m_view.text(DrillCtl::Command1) == restartCaption) {
        m_running = 0;
        m_view.setText(DrillCtl::Text4, QString());
        if (m_plus == 0)
            kulcslista();
    }

    if (m_exercise == DrillExercise::VerbForms) {
        m_view.setPictureBorder(true);
        if (m_plus == 0) {
            m_view.setVisible(DrillCtl::Plus, true);
            m_view.setVisible(DrillCtl::Label1, true);
            pickitem(0, basicItems - 1);
            oszt();
            m_view.setText(DrillCtl::Text2, m_heads[m_item]);
            m_view.setText(DrillCtl::Text3, u' ' + m_tails[m_item]);
        } else {
            m_view.setText(DrillCtl::Label6, QString());
            m_view.setVisible(DrillCtl::Label6, true);
            // Any Plus item may come up again within a run: nothing is blanked here, unlike in the
            // other two drills.
            pickitem(0, plusItems - 1);
            tars();
            feladat();
            m_view.setVisible(DrillCtl::Image7, true);
        }
    } else if (m_exercise == DrillExercise::Questions) {
        m_view.setPictureBorder(false);
        m_view.setVisible(DrillCtl::Plus, false);
        m_view.setVisible(DrillCtl::Label1, false);
        // Set up at every start, since a run left halfway has blanked some of its questions.
        igenlista();
        nemlista();
        kerdlista();
        veglista();
        pickitem(0, questionItems - 1);
        m_view.setText(DrillCtl::Label3, m_questions[m_item]);
        m_view.setText(DrillCtl::Text3, m_endings[m_item]);
        showSign();
    }

    m_view.focus(DrillCtl::Text1);
    m_view.setEnabled(DrillCtl::Command1, false);
    // The item just shown counts as the first, which is why mehet() compares with < before it
    // shows another.
    m_running = 1;
}

// Not a plain getter: for the questions it runs chooseExpected(), which renews m_expected. Basic
// reads the answer list directly, and Plus takes m_expected as it stands.
QString VerbDrill::currentExpected()
{
    if (m_exercise == DrillExercise::VerbForms)
        return m_plus == 0 ? m_answers[m_item] : m_expected;
    if (m_exercise == DrillExercise::Questions) {
        chooseExpected();
        return m_expected;
    }
    return QString();
}

void VerbDrill::next()
{
    const QString typed = m_view.text(DrillCtl::Text1);
    const QString squeezed = squeezespaces(typed);
    // Written back only when squeezing changed something, so the learner sees the text that is
    // compared.
    if (squeezed != typed)
        m_view.setText(DrillCtl::Text1, squeezed);

    if (answerMatches(squeezed, currentExpected()))
        acceptanswer();
    else
        wronganswer();
}

// Leaves Text1, m_item and m_running alone, so the learner can correct the same answer and try
// again.
void VerbDrill::wronganswer()
{
    m_view.beep();
    m_view.message(MessageIcon::Exclamation, title, wrongtext);
}

void VerbDrill::acceptanswer()
{
    m_view.setText(DrillCtl::Text1, QString());
    m_view.setText(DrillCtl::Text2, QString());
    m_view.setText(DrillCtl::Text3, QString());
    m_view.setText(DrillCtl::Label3, QString());

    const QChar sp = u' ';
    QString line;
    if (m_exercise == DrillExercise::VerbForms && m_plus == 0) {
        // The line must be built before the answer is blanked, because it quotes that answer. The
        // empty string then keeps mehet() from drawing the item again.
        line = m_heads[m_item] + sp + m_answers[m_item] + sp + m_tails[m_item] + crlf;
        m_answers[m_item].clear();
    } else if (m_exercise == DrillExercise::VerbForms) {
        line = m_heads[m_item] + sp + m_expected + sp + m_tails[m_item] + crlf;
    } else if (m_exercise == DrillExercise::Questions) {
        m_questions[m_item].clear();
        line = m_yesno + sp + m_expected + sp + m_endings[m_item] + crlf;
    }
    m_view.appendText(DrillCtl::Text4, line);
    // Comes last, since it moves m_item on to another item and the lines above still need the old
    // one.
    mehet();
}

// An entry is open while its string is not empty; a count of zero gives false.
bool VerbDrill::anyOpen(const QString *first, int count) const
{
    for (int i = 0; i < count; ++i) {
        if (!first[i].isEmpty())
            return true;
    }
    return false;
}

void VerbDrill::mehet()
{
    bool presented = false;
    if (m_exercise == DrillExercise::VerbForms && m_plus == 0) {
        // The count says an item is left; the list must agree, or the redraw would never end.
        if (m_running < basicItems && anyOpen(m_answers.data(), basicItems)) {
            // Draws blindly until it hits an open item. With one of the items left this may take
            // many draws, but the check above makes sure there is one to find.
            do {
                pickitem(0, basicItems - 1);
            } while (m_answers[m_item].isEmpty());
            ++m_running;
            m_view.setText(DrillCtl::Text2, m_heads[m_item]);
            m_view.setText(DrillCtl::Text3, u' ' + m_tails[m_item]);
            m_view.focus(DrillCtl::Text1);
            oszt();
            presented = true;
        } else {
            // kesz() still shows its message with the used-up list; kulcslista() follows because
            // every accepted answer has blanked its entry.
            kesz();
            kulcslista();
        }
    } else if (m_exercise == DrillExercise::VerbForms) {
        if (m_running < plusRunLength) {
            pickitem(0, plusItems - 1);
            ++m_running;
            // The counter shows from the second item on: start() leaves Label6 empty, and the
            // first accepted answer makes it 2.
            m_view.setText(DrillCtl::Label6, QString::number(m_running));
            tars();
            feladat();
            presented = true;
        } else {
            m_view.beep();
            kesz();
        }
    } else if (m_exercise == DrillExercise::Questions) {
        if (m_running < questionItems && anyOpen(m_questions.data(), questionItems)) {
            do {
                pickitem(0, questionItems - 1);
            } while (m_questions[m_item].isEmpty());
            ++m_running;
            m_view.setText(DrillCtl::Label3, m_questions[m_item]);
            m_view.setText(DrillCtl::Text3, u' ' + m_endings[m_item]);
            showSign();
            presented = true;
        } else {
            kesz();
            kerdlista();
        }
        // Runs after either branch, so m_expected is renewed for the new m_item; currentExpected()
        // does so again before a check.
        chooseExpected();
    }
    // When the run has ended, kesz() has put the focus on Command1, and it must stay there.
    if (presented)
        m_view.focus(DrillCtl::Text1);
}

void VerbDrill::kesz()
{
    m_view.beep();
    m_view.setDefault(DrillCtl::Command2, false);
    m_view.setEnabled(DrillCtl::Command2, false);
    m_view.message(MessageIcon::Exclamation, title, donetext);
    // Must come before the focus() call below, as a disabled Qt widget does not take the focus.
    m_view.setEnabled(DrillCtl::Command1, true);
    m_view.setText(DrillCtl::Command1, restartCaption);
    m_view.setEnabled(DrillCtl::Command8, false);
    m_view.setVisible(DrillCtl::Image7, false);
    // Plus can be pressed only between runs: start() disables it and this gives it back. In a Plus
    // run it is hidden, so it is left alone.
    if (m_view.isVisible(DrillCtl::Plus))
        m_view.setEnabled(DrillCtl::Plus, true);
    m_view.setText(DrillCtl::Text2, QString());
    m_view.setText(DrillCtl::Text1, QString());
    m_view.setText(DrillCtl::Text3, QString());
    m_view.setText(DrillCtl::Label3, QString());
    m_view.focus(DrillCtl::Command1);
    m_running = 0;
}

// Only shows the answer. The item stays open and the count unchanged, so the learner still has to
// type it to go on.
void VerbDrill::solution()
{
    const QString text = currentExpected();
    m_view.message(MessageIcon::Information, title,
                   QStringLiteral("The correct solution is: ") + text);
    m_view.focus(DrillCtl::Text1);
}

// The common reset behind Plus and both exercise buttons. It enables Command5 and Command6 alike
// and drops back to basic, so callers set their own differences afterwards. The Start caption
// keeps the next start() from acting as a restart.
void VerbDrill::change()
{
    m_view.setText(DrillCtl::Text4, QString());
    m_view.setText(DrillCtl::Text1, QString());
    m_view.setText(DrillCtl::Text2, QString());
    m_view.setText(DrillCtl::Text3, QString());
    m_view.setText(DrillCtl::Command1, QStringLiteral("&Start"));
    m_view.setEnabled(DrillCtl::Command1, true);
    m_view.setEnabled(DrillCtl::Command5, true);
    m_view.setEnabled(DrillCtl::Command6, true);
    m_view.setEnabled(DrillCtl::Command2, false);
    m_view.setEnabled(DrillCtl::Command8, false);
    m_view.setVisible(DrillCtl::Image7, false);
    m_view.setVisible(DrillCtl::Label6, false);
    m_view.setText(DrillCtl::Label6, QString());
    m_view.setText(DrillCtl::Label3, QString());
    m_plus = 0;
}

void VerbDrill::plusClick()
{
    change();
    // Must follow change(), which sets m_plus to 0.
    m_plus = 1;
    m_running = 0;
    m_view.setVisible(DrillCtl::Label1, false);
    m_view.setEnabled(DrillCtl::Command1, true);
    m_view.setVisible(DrillCtl::Plus, false);
}

void VerbDrill::exercise1()
{
    m_exercise = DrillExercise::VerbForms;
    change();
    m_view.setEnabled(DrillCtl::Command5, false);
    m_view.setText(DrillCtl::Label2, heading1);
    // The run just left may have blanked some answers, so the lists are set up anew.
    headlista();
    taillista();
    kulcslista();
}

void VerbDrill::exercise2a()
{
    m_exercise = DrillExercise::Questions;
    change();
    // change() has just hidden the picture; here it is shown again before the first question.
    m_view.setVisible(DrillCtl::Image7, true);
    m_view.setPicture(0);
    m_view.setEnabled(DrillCtl::Command6, false);
    m_view.setText(DrillCtl::Label2,
                   QStringLiteral("2a. Answer the questions according to the sign."));
}

// Both draw the same way, but into separate members, so a draw made through randa() leaves the
// current item where it is.
void VerbDrill::randa(int r, int s) { m_draw = drawBetween(m_random, r, s); }
void VerbDrill::pickitem(int r, int s) { m_item = drawBetween(m_random, r, s); }

} // namespace rivek
