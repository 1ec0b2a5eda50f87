// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/program.h"
#include "app/translations.h"
#include "controls/accessibility.h"
#include "controls/answerbox.h"
#include "controls/textaccessible.h"
#include "controls/textbox.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "exercises/storywindow.h"
#include "frame/desktopfeedback.h"
#include "frame/programwindow.h"
#include "shared/slips.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstring>
#include <memory>

using namespace rivek;
using namespace widgettest;

namespace {

// Null if the widget has no accessible interface or one without text. Qt keeps the interface, so
// nobody deletes it, and it is good only as long as the widget lives.
QAccessibleTextInterface *textOf(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->textInterface() : nullptr;
}

enum class Kind
{
    LineEdit,
    AnswerBox,
    TextEdit,
    TextBox
};

// The caller owns the box, which has no parent and isn't shown yet; tests that edit as a reader
// must show it first.
std::unique_ptr<QWidget> makeBox(Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::LineEdit:
        return std::make_unique<QLineEdit>(text);
    case Kind::AnswerBox: {
        auto box = std::make_unique<ui::AnswerBox>();
        box->setText(text);
        return box;
    }
    case Kind::TextEdit: {
        auto box = std::make_unique<QTextEdit>();
        box->setPlainText(text);
        return box;
    }
    case Kind::TextBox: {
        auto box = std::make_unique<ui::TextBox>();
        box->setPlainText(text);
        return box;
    }
    }
    // Each Kind returns from the switch, so only a value outside the enum gets here.
    return nullptr;
}

} // namespace

// What a screen reader reads of the text boxes, and which news reaches it.
class ScreenReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgettest::desktop(); }
    // QtTest calls this after every row, not only after every test, so each row starts without the
    // windows of the one before.
    void cleanup() { closeAll(); }

    void attributeRunsCoverTheWholeText_data();
    void attributeRunsCoverTheWholeText();
    void languageIsTheTextsOwn_data();
    void languageIsTheTextsOwn();
    void subjectBoxReadsAsBeforeWithItsSubjectAsText();
    void programTextsTakeTheInterfacesLanguage_data();
    void programTextsTakeTheInterfacesLanguage();
    void editingFollowsTheBoxsLock_data();
    void editingFollowsTheBoxsLock();
    void readersTypeNoFurtherThanTheLearner_data();
    void readersTypeNoFurtherThanTheLearner();
    void readersPasteGoesInOnce_data();
    void readersPasteGoesInOnce();
    void characterPlacesFindTheirLetters_data();
    void characterPlacesFindTheirLetters();
    void unshownWindowsKeepTheirNews();
    void rightAnswerNewsMarksItsHungarian();
    void messageBoxMarksItsHungarian_data();
    void messageBoxMarksItsHungarian();
};

void ScreenReaderTest::attributeRunsCoverTheWholeText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addRow("line edit") << Kind::LineEdit << QStringLiteral("Kilenc");
    QTest::addRow("answer box, accents") << Kind::AnswerBox << QStringLiteral("a lakásból");
    QTest::addRow("answer box, one letter") << Kind::AnswerBox << QStringLiteral("a");
    // Length 0: the only offset is 0, which is also the end, so a run of no length must be
    // accepted here.
    QTest::addRow("answer box, empty") << Kind::AnswerBox << QString();
    QTest::addRow("text edit, two lines")
        << Kind::TextEdit << QStringLiteral("Kati és Péter\nkilép az ajtóhoz");
    // The last line has no letters, so the end offset lies on a line of its own, past the line
    // break.
    QTest::addRow("text box, empty line at the end")
        << Kind::TextBox << QStringLiteral("Kilenc órakor\n");
}

// Every offset, the end included, lies in a run; the runs, walked from 0,
// meet end to end and reach the text's end, its last letter in the last.
void ScreenReaderTest::attributeRunsCoverTheWholeText()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    const auto box = makeBox(kind, text);
    QAccessibleTextInterface *t = textOf(box.get());
    QVERIFY(t);
    const int length = t->characterCount();
    QCOMPARE(length, int(text.size()));
    QCOMPARE(t->text(0, length), text);
    // An end of -1 stands for the end of the text, whatever the start.
    QCOMPARE(t->text(0, -1), text);
    QCOMPARE(t->text(1, -1), text.mid(1));

    for (int k = 0; k <= length; ++k) {
        // -2 is no answer an interface gives, so an end left unwritten fails the check below.
        int start = -2;
        int end = -2;
        const QString attributes = t->attributes(k, &start, &end);
        // Runs are half-open: in "Kilenc", offset 5 needs an end of 6 or more, while offset 6, the
        // end of the text, may lie in a run that ends at 6.
        QVERIFY2(start <= k && k <= end && (k == length || k < end),
                 qPrintable(QStringLiteral("offset %1 in [%2, %3)").arg(k).arg(start).arg(end)));
        QVERIFY2(attributes.contains(QStringLiteral("language:")), qPrintable(attributes));
    }
    int at = 0;
    // Walks as a reader does, asking next at the end of the run just read. The body runs once even
    // for an empty text, whose run may be [0, 0); in other texts a run that doesn't advance fails
    // at once, or the walk would go on for ever.
    do {
        int start = -1;
        int end = -1;
        t->attributes(at, &start, &end);
        QCOMPARE(start, at);
        QVERIFY(end > at || length == 0);
        at = end;
    } while (at < length);
    QCOMPARE(at, length);

    int start = 0;
    int end = 0;
    // Offsets outside the text have no attributes. start is 0 beforehand, so the -1 must have been
    // written by the call.
    QVERIFY(t->attributes(length + 1, &start, &end).isEmpty());
    QCOMPARE(start, -1);
    QVERIFY(t->attributes(-1, &start, &end).isEmpty());
}

void ScreenReaderTest::languageIsTheTextsOwn_data()
{
    QTest::addColumn<int>("exercise"); // 1 or 3; 0 for a box of no window
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("language");
    QTest::addRow("exercise 1, answer") << 1 << "Answer"
                                        << "hu";
    QTest::addRow("exercise 1, before the gap") << 1 << "BeforeGap"
                                                << "hu";
    QTest::addRow("exercise 1, after the gap") << 1 << "AfterGap"
                                               << "hu";
    QTest::addRow("exercise 1, transcript") << 1 << "Transcript"
                                            << "hu";
    QTest::addRow("exercise 1, the verb hint") << 1 << "VerbHint"
                                               << "hu";
    QTest::addRow("exercise 3, a gap") << 3 << "Gap0"
                                       << "hu";
    QTest::addRow("exercise 3, the last gap") << 3 << "Gap35"
                                              << "hu";
    QTest::addRow("exercise 3, a fixed text") << 3 << "Fixed1"
                                              << "hu";
    QTest::addRow("exercise 3, the subject box") << 3 << "Subject"
                                                 << "hu";
    QTest::addRow("a box of the program's own") << 0 << ""
                                                << "en";
}

// Hungarian text is read in the Hungarian voice, and nothing else is.
void ScreenReaderTest::languageIsTheTextsOwn()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    QFETCH(QString, language);
    QLineEdit plain(QStringLiteral("Ki?"));
    // The box without a window is the default; the other rows look theirs up in the window they
    // open.
    QWidget *w = &plain;
    if (exercise == 1)
        w = child<QWidget>(program().showDrill(DrillExercise::VerbForms), box);
    else if (exercise == 3)
        w = child<QWidget>(program().showDayOut(), box);
    QVERIFY(w);
    QCOMPARE(ui::textLanguage(w), language);
    QAccessibleTextInterface *t = textOf(w);
    QVERIFY(t);
    int start = 0;
    int end = 0;
    // The closing semicolon belongs to the match: "language:en;" isn't found in a longer tag such
    // as "language:en-GB;". Other attributes may stand beside it.
    QVERIFY(t->attributes(0, &start, &end).contains(QStringLiteral("language:") + language + u';'));
}

// The subject box is read as Qt reads a plain combo box with the same
// label and entries (so a screen reader says what it said before), and its
// subject is a text in Hungarian that follows the subject chosen.
void ScreenReaderTest::subjectBoxReadsAsBeforeWithItsSubjectAsText()
{
    DayOutWindow *w = program().showDayOut();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *subjects = child<QComboBox>(w, "Subject");
    // A twin of the subject box that only Qt reads: everything compared below that depends on
    // name, entries, choice or size is copied over, so that a difference left is one in the
    // reading.
    QWidget holder;
    auto *label = new QLabel(QStringLiteral("Ki?"), &holder);
    auto *plain = new QComboBox(&holder);
    label->setBuddy(plain);
    plain->setAccessibleName(subjects->accessibleName());
    plain->setAccessibleDescription(subjects->accessibleDescription());
    for (int i = 0; i < subjects->count(); ++i)
        plain->addItem(subjects->itemText(i));
    plain->setCurrentIndex(subjects->currentIndex());
    plain->setGeometry(subjects->geometry());
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    w->activateWindow(); // neither box has the focus
    // Showing the holder may have taken the activation away. The states are compared bit by bit,
    // so both boxes must have settled first.
    QVERIFY(QTest::qWaitForWindowActive(w));

    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(subjects);
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(plain);
    QVERIFY(!qts->textInterface()); // Qt's own reading, not ours
    QCOMPARE(ours->role(), qts->role());
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Value,
                                      QAccessible::Description, QAccessible::Accelerator})
        QCOMPARE(ours->text(t), qts->text(t));
    // QAccessible::State is a struct of bit fields without a comparison of its own. Copied into
    // one number, all its flags are compared at once, also those nobody thought to list; the
    // assertion stops the build should the struct's size change.
    const auto bits = [](QAccessible::State s) {
        static_assert(sizeof s == sizeof(quint64));
        quint64 b = 0;
        std::memcpy(&b, &s, sizeof b);
        return b;
    };
    QCOMPARE(bits(ours->state()), bits(qts->state()));
    // Both lists are opened together, since one open and one closed would differ in their state.
    // That ours is expanded is checked by itself, as two boxes that both failed to say so would
    // still agree.
    subjects->showPopup();
    plain->showPopup();
    QVERIFY(ours->state().expanded);
    QCOMPARE(bits(ours->state()), bits(qts->state()));
    subjects->hidePopup();
    plain->hidePopup();
    const auto labels = ours->relations(QAccessible::Label);
    QCOMPARE(labels.size(), qts->relations(QAccessible::Label).size());
    QVERIFY(!labels.isEmpty());
    // Equal counts don't show whose label it is: it must be the window's own, not the twin's.
    QCOMPARE(labels.first().first->object(),
             w->findChild<QLabel *>(QStringLiteral("SubjectLabel")));
    QCOMPARE(ours->childCount(), qts->childCount());
    QCOMPARE(ours->child(0)->object(), static_cast<QObject *>(subjects->view()));
    QCOMPARE(ours->indexOfChild(ours->child(0)), 0);
    QCOMPARE(ours->child(0)->role(), qts->child(0)->role());
    QCOMPARE(ours->focusChild(), qts->focusChild());
    QCOMPARE(ours->actionInterface()->actionNames(), qts->actionInterface()->actionNames());

    QAccessibleTextInterface *t = ours->textInterface();
    QVERIFY(t);
    for (const int subject : {1, 2}) {
        subjects->setCurrentIndex(subject);
        // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user, so
        // the test emits it to stand for one.
        Q_EMIT subjects->activated(subject);
        const QString chosen = subjects->itemText(subject);
        QCOMPARE(ours->text(QAccessible::Value), chosen);
        QCOMPARE(t->text(0, -1), chosen);
        QCOMPARE(t->characterCount(), int(chosen.size()));
        int start = -1;
        int end = -1;
        // Asked at the end offset, past the last letter, the whole subject must still answer as
        // one run, [0, size).
        QCOMPARE(t->attributes(int(chosen.size()), &start, &end), QStringLiteral("language:hu;"));
        QCOMPARE(start, 0);
        QCOMPARE(end, int(chosen.size()));
        // A word takes the blank after it along: of "Kati és Péter" it would be "Kati ", blank at
        // 4, five characters. A subject without a blank would make left(0), an empty word, so
        // entries 1 and 2 must have one.
        QCOMPARE(t->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
                 chosen.left(chosen.indexOf(u' ') + 1));
    }
}

void ScreenReaderTest::programTextsTakeTheInterfacesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addRow("German") << "de_DE"
                            << "de";
    QTest::addRow("Hungarian") << "hu_HU"
                               << "hu";
    QTest::addRow("no translation") << "fr_FR"
                                    << "en";
    QTest::addRow("C") << "C"
                       << "en";
}

// The program's own texts are read in the language its windows are shown
// in, as the translations handed to them have it; the exercise texts stay
// Hungarian under any interface, and a box in no window of the program is
// read as the program's own untranslated texts.
void ScreenReaderTest::programTextsTakeTheInterfacesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // Loaded before the window is made, so that the window is built under this language.
    translations().load(QLocale(locale));
    ui::ProgramWindow window(desktop().services());
    auto *own = new QLineEdit(&window);
    auto *exercise = new QLineEdit(&window);
    ui::markHungarian(exercise);
    QLineEdit elsewhere;
    // The answers are only stored here and compared after the C locale is back: a failing QCOMPARE
    // returns at once and would leave the row's language to the tests that follow.
    const QString shown = ui::textLanguage(own);
    const QString hungarian = ui::textLanguage(exercise);
    const QString outside = ui::textLanguage(&elsewhere);
    translations().load(QLocale::c());
    QCOMPARE(shown, language);
    QCOMPARE(hungarian, QStringLiteral("hu"));
    QCOMPARE(outside, QStringLiteral("en"));
    // The same box, asked again after the change, gives the new language: it is looked up at each
    // question and not fixed when the box is made.
    QCOMPARE(ui::textLanguage(own), QStringLiteral("en"));
}

void ScreenReaderTest::editingFollowsTheBoxsLock_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("shown");
    QTest::addRow("line edit") << Kind::LineEdit << false << true;
    QTest::addRow("line edit, read-only") << Kind::LineEdit << true << true;
    // Not read-only, so being hidden is the one thing that can keep the edits out.
    QTest::addRow("line edit, hidden") << Kind::LineEdit << false << false;
    QTest::addRow("text edit") << Kind::TextEdit << false << true;
    QTest::addRow("text edit, read-only") << Kind::TextEdit << true << true;
    QTest::addRow("text edit, hidden") << Kind::TextEdit << false << false;
}

// A reader edits what the learner could, selects and moves the caret in
// any box, and offsets out of the text change nothing. A hidden box takes
// no keys, nor a reader's edits.
void ScreenReaderTest::editingFollowsTheBoxsLock()
{
    QFETCH(Kind, kind);
    QFETCH(bool, readOnly);
    QFETCH(bool, shown);
    const auto box = makeBox(kind, QStringLiteral("az ajtóho"));
    box->setVisible(shown);
    if (auto *line = qobject_cast<QLineEdit *>(box.get()))
        line->setReadOnly(readOnly);
    else
        static_cast<QTextEdit *>(box.get())->setReadOnly(readOnly);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box.get());
    QAccessibleTextInterface *t = a->textInterface();
    QAccessibleEditableTextInterface *e = a->editableTextInterface();
    QVERIFY(t && e);
    // Both flags follow the lock alone: a hidden box still calls itself editable, though the edits
    // below don't reach it.
    QCOMPARE(a->state().readOnly, readOnly);
    QCOMPARE(a->state().editable, !readOnly);

    // Where edits go in, "az ajtóho" becomes "az ajtóhoz", then "Az ajtóhoz", and without the
    // letter at 3 "Az jtóhoz". That has nine characters, so 11 is past its end, and the last two
    // calls change nothing.
    e->insertText(9, QStringLiteral("z"));
    e->replaceText(0, 2, QStringLiteral("Az"));
    e->deleteText(3, 4);
    e->insertText(11, QStringLiteral("!")); // past the end
    e->deleteText(5, 2);                    // backwards
    const QString expected =
        readOnly || !shown ? QStringLiteral("az ajtóho") : QStringLiteral("Az jtóhoz");
    QCOMPARE(t->text(0, t->characterCount()), expected);
    QCOMPARE(a->text(QAccessible::Value), expected);

    // From here on the same is expected in all rows, locked and hidden ones included: selecting
    // and moving the caret isn't editing.
    t->setSelection(0, 3, 6);
    QCOMPARE(t->selectionCount(), 1);
    int start = 0;
    int end = 0;
    t->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(3, 6));
    t->removeSelection(0);
    QCOMPARE(t->selectionCount(), 0);
    // 100 is far past the text; the caret goes to the end instead of staying where it was.
    t->setCursorPosition(100);
    QCOMPARE(t->cursorPosition(), t->characterCount());
}

void ScreenReaderTest::readersTypeNoFurtherThanTheLearner_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("most");
    QTest::addRow("answer box") << Kind::AnswerBox << int(ui::AnswerBox::maximumLength);
    QTest::addRow("text box") << Kind::TextBox << int(ui::TextBox::maximumTyped);
}

// A reader's insertion stops where the learner's typing would, also over a
// selection it replaces.
void ScreenReaderTest::readersTypeNoFurtherThanTheLearner()
{
    QFETCH(Kind, kind);
    QFETCH(int, most);
    // Two short of the limit, so that of five letters inserted just two find room: the text begins
    // "bba" and is full.
    const auto box = makeBox(kind, QString(most - 2, u'a'));
    // A hidden box would take none of the reader's insertions.
    box->show();
    QAccessibleEditableTextInterface *e =
        QAccessible::queryAccessibleInterface(box.get())->editableTextInterface();
    QAccessibleTextInterface *t = textOf(box.get());
    e->insertText(0, QStringLiteral("bbbbb"));
    QCOMPARE(t->characterCount(), most);
    QCOMPARE(t->text(0, 3), QStringLiteral("bba"));
    // Taking out "bb" frees two places, so of "ccc" two go in. Had the room been counted before
    // the removal, the full box would have taken none.
    e->replaceText(0, 2, QStringLiteral("ccc"));
    QCOMPARE(t->characterCount(), most);
    QCOMPARE(t->text(0, 3), QStringLiteral("cca"));
}

void ScreenReaderTest::readersPasteGoesInOnce_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addRow("answer box") << Kind::AnswerBox << false;
    QTest::addRow("answer box, read-only") << Kind::AnswerBox << true;
    QTest::addRow("text box") << Kind::TextBox << false;
}

// A reader's paste goes in at its offset once: Qt's own handling of each
// paste inserts what it read itself, and that is dropped, two pastes in a
// row as well; the reader's next insertion goes in as usual.
void ScreenReaderTest::readersPasteGoesInOnce()
{
    QFETCH(Kind, kind);
    QFETCH(bool, readOnly);
    const auto box = makeBox(kind, QStringLiteral("abcd"));
    // Shown: a screen reader edits only what the learner could.
    box->show();
    // Does nothing for the text box, whose one row isn't read-only anyway.
    if (auto *line = qobject_cast<QLineEdit *>(box.get()))
        line->setReadOnly(readOnly);
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box.get());
    QAccessibleEditableTextInterface *e = a->editableTextInterface();
    // "abcd" becomes "abXYcd" with the first paste and "XYabXYcd" with the second.
    ui::pasteForReader(a, 2);
    ui::pasteForReader(a, 0);
    // These two stand for Qt's own insertions, one for each paste and in the same order; both must
    // be dropped. The "z" comes from no paste, so it goes in, which shows that the dropping ends
    // after the second.
    e->insertText(2, QStringLiteral("XY"));
    e->insertText(0, QStringLiteral("XY"));
    e->insertText(0, QStringLiteral("z"));
    QCOMPARE(textOf(box.get())->text(0, -1),
             readOnly ? QStringLiteral("abcd") : QStringLiteral("zXYabXYcd"));
}

void ScreenReaderTest::characterPlacesFindTheirLetters_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("line edit") << Kind::LineEdit;
    QTest::addRow("text edit") << Kind::TextEdit;
}

// A letter's place on the screen is where the box shows it: the reader
// finds the same letter there again.
void ScreenReaderTest::characterPlacesFindTheirLetters()
{
    QFETCH(Kind, kind);
    const auto box = makeBox(kind, QStringLiteral("Kilenc"));
    // Wide enough for the word to stand on one line, so its letters follow each other from left to
    // right.
    box->resize(300, 60);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QAccessibleTextInterface *t = textOf(box.get());
    // Offset 6 is the end of "Kilenc": there is no letter there, hence no place.
    QCOMPARE(t->characterRect(6), QRect());
    int previousRight = -1;
    for (int k = 0; k < 6; ++k) {
        const QRect r = t->characterRect(k);
        QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(QString::number(k)));
        // QRect::right() is the last column inside, so after a letter at 10 to 17 the next would
        // begin at 18; anything from 16 on passes, as rounding may make neighbours overlap a
        // little.
        QVERIFY(r.left() >= previousRight - 1);
        previousRight = r.right();
        // A quarter into the letter, not its middle: a lookup that goes to the nearest gap between
        // letters would there be about to jump to the next one.
        QCOMPARE(t->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), k);
    }
}

// A window's news reaches the reader once the window has been shown, and
// from then on, hidden again or not; that its objects are gone, always.
void ScreenReaderTest::unshownWindowsKeepTheirNews()
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    // Puts the question to the filter directly with an event of its own; nothing is sent to a
    // reader.
    const auto held = [&](QObject *object, QAccessible::Event type) {
        QAccessibleEvent event(object, type);
        return ui::isNewsOfUnshownWindow(&event);
    };
    QVERIFY(held(box, QAccessible::NameChanged));
    QVERIFY(held(&window, QAccessible::ObjectCreated));
    // Passes even before the first showing, unlike the news above: the object is going, whatever
    // became of its window.
    QVERIFY(!held(box, QAccessible::ObjectDestroyed));
    // Not a widget and in no window, so there is no showing to wait for.
    QObject plain;
    QVERIFY(!held(&plain, QAccessible::NameChanged));

    window.show();
    QVERIFY(!held(box, QAccessible::NameChanged));
    QVERIFY(!held(&window, QAccessible::ObjectShow));
    // Having been shown once is what counts, not being visible now: after hiding, news passes as
    // before, that of the hiding included.
    window.hide();
    QVERIFY(!held(box, QAccessible::NameChanged));
    QVERIFY(!held(&window, QAccessible::ObjectHide));
}

// The news of a right answer is read as before, by its name; as text, its
// Hungarian words are marked so and the program's own are not.
void ScreenReaderTest::rightAnswerNewsMarksItsHungarian()
{
    DrillWindow *drill = program().showDrill(DrillExercise::VerbForms);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    child<QPushButton>(drill, "Start")->click();
    // Taken after Start, which brings the item, and before Next, so it is the answer to the item
    // on show whatever the click moves on to.
    const QString answer = drill->flow().state().item.expected;
    child<QLineEdit>(drill, "Answer")->setText(answer);
    child<QPushButton>(drill, "Next")->click();
    QAccessibleInterface *news =
        QAccessible::queryAccessibleInterface(child<QWidget>(drill, "Announcer"));
    const QString said = news->text(QAccessible::Name);
    QVERIFY2(said.startsWith(QStringLiteral("Right: ")), qPrintable(said));
    QAccessibleTextInterface *t = news->textInterface();
    QVERIFY(t);
    QCOMPARE(t->text(0, -1), said);
    int start = -1;
    int end = -1;
    QCOMPARE(t->attributes(0, &start, &end), QStringLiteral("language:en;"));
    QCOMPARE(start, 0);
    // Above 0, since the news begins with the program's own word, which was just read as English
    // at offset 0.
    const int at = int(said.indexOf(answer));
    QVERIFY(at > 0);
    QCOMPARE(t->attributes(at, &start, &end), QStringLiteral("language:hu;"));
    // The run must hold the whole answer: with the answer at 7 and five letters long, it may start
    // at 7 or earlier and must end at 12 or later.
    QVERIFY(start <= at && end > at + answer.size() - 1);
    QVERIFY(end - start > answer.size()); // the whole sentence, not the word alone
}

void ScreenReaderTest::messageBoxMarksItsHungarian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("hungarian");
    QTest::addColumn<QString>("english"); // a word of the text outside the runs
    // Makes the row's text and its Hungarian phrases from the same line, as the program words it,
    // so the table needn't repeat the wording.
    const auto slip = [](const slips::Found &found) {
        const slips::Line line = slips::lineOf(found);
        return std::pair(slips::wrongAnswerMessage(line.text), line.hungarian);
    };
    slips::Found accent;
    accent.slip = slips::Slip::AccentMissing;
    accent.quoted = QStringLiteral("fellepsz");
    const auto [accentText, accentWords] = slip(accent);
    // The English word must occur in the text, and its first occurrence must lie outside the
    // Hungarian phrases, as the test looks only there.
    QTest::addRow("wrong, accents, after a CR LF") << accentText << accentWords << "accents";
    slips::Found person;
    person.slip = slips::Slip::OtherPerson;
    person.name = QStringLiteral("mi");
    person.asked = QStringLiteral("én");
    const auto [personText, personWords] = slip(person);
    QTest::addRow("wrong, another person, two words") << personText << personWords << "asks";
    slips::Found prefix;
    prefix.slip = slips::Slip::PrefixAfterVerb;
    prefix.quoted = QStringLiteral("be");
    prefix.rule = slips::PrefixRule::Negation;
    const auto [prefixText, prefixWords] = slip(prefix);
    QTest::addRow("wrong, prefix after nem") << prefixText << prefixWords << "belongs";
    QTest::addRow("solution") << QStringLiteral("The correct solution is: nem megyek be")
                              << QStringList{"nem megyek be"} << "correct";
}

// A message box's text reads its Hungarian runs as Hungarian, the rest in
// the interface's language, its name the text as shown.
void ScreenReaderTest::messageBoxMarksItsHungarian()
{
    QFETCH(QString, text);
    QFETCH(QStringList, hungarian);
    QFETCH(QString, english);
    // One run for each phrase, checked before the box opens: a phrase not found would otherwise
    // show only as a difference in what was read.
    QCOMPARE(int(ui::hungarianRunsOf(text, hungarian).size()), int(hungarian.size()));
    QString shown = text;
    // The label's text has plain line feeds. Where a break gets shorter by this, the offsets after
    // it move, so places in the label are sought in shown and not in text.
    shown.replace(lineBreak, QStringLiteral("\n"));
    QStringList read;
    QString name;
    QString outside;
    // Set up before the box, because message() doesn't return until the box is closed; the timer
    // fires in the box's own event loop. The locals taken by reference are still there then.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The name Qt itself gives the label that holds a message box's text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
        QAccessibleTextInterface *t = a ? a->textInterface() : nullptr;
        // Closed before the checks: a failing QVERIFY returns from this function alone, and with
        // the box still open message() would go on waiting. What wasn't read stays empty, and the
        // comparisons at the end fail too.
        box->close();
        QVERIFY(t);
        name = a->text(QAccessible::Name);
        for (int at = 0; at < t->characterCount();) {
            int start = -1;
            int end = -1;
            const QString attributes = t->attributes(at, &start, &end);
            // Each run must start where the last one ended and move on, or the loop would stand
            // still.
            QVERIFY(start == at && end > at);
            // Compared whole, not searched: a run with any further attribute wouldn't count as
            // Hungarian.
            if (attributes == QStringLiteral("language:hu;"))
                read << t->text(start, end);
            at = end;
        }
        int start = -1;
        int end = -1;
        outside = t->attributes(int(shown.indexOf(english)), &start, &end);
    });
    ui::DesktopFeedback boxes;
    boxes.message(nullptr, MessageIcon::Exclamation, QStringLiteral("Rivek!"), text,
                  ui::hungarianRunsOf(text, hungarian));
    QCOMPARE(name, shown);
    // The runs were gathered from left to right, so the phrases must be listed in the order in
    // which they stand in the text, and each must come back as one unbroken run.
    QCOMPARE(read, hungarian);
    QCOMPARE(outside, QStringLiteral("language:en;"));
}

RIVEK_WIDGET_TEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
