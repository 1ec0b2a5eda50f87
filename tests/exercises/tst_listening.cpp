// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillwindowtest.h"
#include "frame/listening.h"
#include "gapwindowtest.h"
#include "shared/aloud.h"
#include "widgettest.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace rivek;
using namespace widgettest;

namespace {

const QString gap(aloud::pause);

QAction *action(QWidget *window, const char *name)
{
    auto *found = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// The drill window's right answer, typed and sent.
void answerRight(DrillWindow *w)
{
    auto *answer = child<QLineEdit>(w, "Answer");
    QTest::keyClicks(answer, keysFor(w->flow().state().item.expected));
    QTest::keyClick(answer, Qt::Key_Return);
}

} // namespace

class ListeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void listenSaysWhatTheLearnerWorksOn_data();
    void listenSaysWhatTheLearnerWorksOn();
    void listenAgainOrATypedKeyStopsIt();
    void rightAnswerIsHeardOnlyWhenAskedForTheWholeRun();
    void rightPhraseOfAStoryIsHeard();
    void withoutSpeechTheWindowSaysSoOnceAndWorksOn();

private:
    Recorder m_record;
    drillwindowtest::ScriptedWindow m_scripted;
};

void ListeningTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void ListeningTest::cleanup()
{
    closeAll();
    m_record.clear();
    m_scripted.forget();
    speech().said.clear();
    speech().stops = 0;
    speech().speaking = false;
    speech().available = true;
    speech().setAnswersHeard(false);
}

void ListeningTest::listenSaysWhatTheLearnerWorksOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("said"); // empty: nothing is said
    QTest::addRow("1 before Start") << 1 << false << QString();
    QTest::addRow("1, its first item") << 1 << true << gap + u" a szobába"_qs;
    QTest::addRow("2a, the question and the sign")
        << 2 << true << u"Elmész az Operába? Igen, "_qs + gap + u" az Operába."_qs;
    QTest::addRow("3 before Start")
        << 3 << false << gap + u" Kati és Péter "_qs + gap + u' ' + gap + u'.';
    QTest::addRow("4 after Start") << 4 << true << u"Nagy János "_qs + gap + u' ' + gap + u'.';
}

// F5, and the Options menu's Listen, say the Hungarian the learner is
// working on; outside a run of the drill there is nothing to say.
void ListeningTest::listenSaysWhatTheLearnerWorksOn()
{
    QFETCH(int, exercise);
    QFETCH(bool, started);
    QFETCH(QString, said);
    ui::ExerciseFrame *w = nullptr;
    if (exercise <= 2) {
        // The first item of its set, and 2a's yes sign.
        w = m_scripted.open(exercise == 1 ? DrillExercise::VerbForms : DrillExercise::Questions,
                            {0.0, 0.0});
    } else {
        w = gapwindowtest::open(exercise);
        w->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (started)
        child<QPushButton>(w, "Start")->click();
    QTest::keyClick(w, ui::Listening::listenKey);
    QCOMPARE(speech().said, said.isEmpty() ? QStringList() : QStringList{said});
    action(w, "Listen")->trigger();
    QCOMPARE(speech().said.size(), said.isEmpty() ? 0 : 1); // the second press stopped it
}

// Listen again stops the speech; so does a key typed in the window, which
// goes in as ever. A modifier alone stops nothing.
void ListeningTest::listenAgainOrATypedKeyStopsIt()
{
    DrillWindow *w = m_scripted.open(DrillExercise::VerbForms, {0.0});
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QPushButton>(w, "Start")->click();
    auto *answer = child<QLineEdit>(w, "Answer");

    QTest::keyClick(answer, ui::Listening::listenKey);
    QVERIFY(speech().isSpeaking());
    QTest::keyClick(answer, ui::Listening::listenKey);
    QVERIFY(!speech().isSpeaking());
    QCOMPARE(speech().said.size(), 1);

    QTest::keyClick(answer, ui::Listening::listenKey);
    QTest::keyClick(answer, Qt::Key_Shift);
    QVERIFY(speech().isSpeaking());
    QTest::keyClicks(answer, QStringLiteral("b"));
    QVERIFY(!speech().isSpeaking());
    QCOMPARE(answer->text(), QStringLiteral("b"));

    // Leaving the window silences what it said.
    QTest::keyClick(answer, ui::Listening::listenKey);
    const int stops = speech().stops;
    w->close();
    QCOMPARE(speech().stops, stops + 1);
}

// "Hear the right answer" is off at first; once ticked, each right answer
// is followed by its finished sentence, and the tick lasts into the next
// exercise window of the run.
void ListeningTest::rightAnswerIsHeardOnlyWhenAskedForTheWholeRun()
{
    DrillWindow *w = m_scripted.open(DrillExercise::VerbForms, {0.0, 0.0});
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAction *hear = action(w, "HearRightAnswer");
    QVERIFY(hear->isCheckable() && !hear->isChecked());
    child<QPushButton>(w, "Start")->click();
    answerRight(w);
    QCOMPARE(speech().said, QStringList());

    hear->trigger();
    QVERIFY(hear->isChecked());
    const QString expected = w->flow().state().item.expected;
    const QString after = w->flow().state().item.afterGap;
    answerRight(w);
    QCOMPARE(speech().said, QStringList{aloud::tidied(QString(expected + after))});

    w->close();
    m_scripted.forget();
    StoryWindow *story = gapwindowtest::open(3);
    story->show();
    QVERIFY(action(story, "HearRightAnswer")->isChecked());
}

// In a story the phrase a right answer solved is heard.
void ListeningTest::rightPhraseOfAStoryIsHeard()
{
    speech().setAnswersHeard(true);
    StoryWindow *w = gapwindowtest::open(3);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QPushButton>(w, "Start")->click();
    auto *first = child<QLineEdit>(w, "Gap0");
    first->setText(w->flow().target());
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(w->flow().isSolved(0));
    QCOMPARE(speech().said, QStringList{u"Kilenckor"_qs});
}

// Without a voice or a sound output the window says so once, and the
// exercise goes on as ever.
void ListeningTest::withoutSpeechTheWindowSaysSoOnceAndWorksOn()
{
    speech().available = false;
    DrillWindow *w = m_scripted.open(DrillExercise::VerbForms, {0.0, 0.0});
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QPushButton>(w, "Start")->click();
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(w, ui::Listening::listenKey);
        QTRY_COMPARE(speech().said.size(), press + 1);
        QTest::qWait(10);
    }
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QVERIFY(m_record.shown[0].text.contains(u"cannot be heard"_qs));
    const int presented = w->flow().state().presented;
    answerRight(w);
    QCOMPARE(w->flow().state().presented, presented + 1);
}

RIVEK_WIDGET_TEST_MAIN(ListeningTest)
#include "tst_listening.moc"
