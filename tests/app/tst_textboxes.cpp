// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/translations.h"
#include "controls/answerbox.h"
#include "controls/textbox.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace rivek;

namespace {
enum class Way
{
    Typed,
    Pasted,
    Composed
};

constexpr QChar lineSeparator = QChar::LineSeparator;
const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");

// A clipboard as other programs leave it: no format at all, plain text,
// only UTF-8 text ended by a NUL (as some owners send it), or no text.
QMimeData *clipboardWith(const QString &kind, const QString &text)
{
    auto *data = new QMimeData;
    if (kind == u"text")
        data->setText(text);
    else if (kind == u"utf-8")
        data->setData(utf8Text, text.toUtf8() + '\0');
    else if (kind == u"html")
        data->setHtml(text);
    return data;
}
} // namespace

Q_DECLARE_METATYPE(Way)

class TextBoxesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void learnerTextStopsAtTheCap_data();
    void learnerTextStopsAtTheCap();
    void answerBoxPastesOnlyText_data();
    void answerBoxPastesOnlyText();
    void undoTakesAPasteBackAlone();
    void answerBoxMenuIsQtsOwn_data();
    void answerBoxMenuIsQtsOwn();
    void transcriptTakesNoReturnPastTheCapNorOneForNext();
    void paragraphsKeepTheirShapedTextAndLookAsQtsOwn_data();
    void paragraphsKeepTheirShapedTextAndLookAsQtsOwn();

private:
    widgettest::Recorder m_record;
};

void TextBoxesTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void TextBoxesTest::cleanup()
{
    widgettest::closeAll();
    m_record.clear();
    widgettest::translations().load(QLocale::c());
}

void TextBoxesTest::learnerTextStopsAtTheCap_data()
{
    constexpr int cap = ui::TextBox::maximumTyped;
    QTest::addColumn<QString>("before"); // what the program put in
    QTest::addColumn<int>("selected");   // characters selected at its end
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("input"); // typed: \n is Return, a line separator Shift+Return
    QTest::addColumn<int>("taken");     // characters of the input that go in
    const QString nearlyFull(cap - 2, u'a');
    const QString fullOfBreaks(cap - 2, u'\n');
    QTest::addRow("letters") << nearlyFull << 0 << Way::Typed << QStringLiteral("bcde") << 2;
    QTest::addRow("Returns after letters")
        << nearlyFull << 0 << Way::Typed << QString(5, u'\n') << 2;
    QTest::addRow("Returns after line breaks")
        << fullOfBreaks << 0 << Way::Typed << QString(5, u'\n') << 2;
    QTest::addRow("Shift+Returns")
        << nearlyFull << 0 << Way::Typed << QString(3, lineSeparator) << 2;
    QTest::addRow("Returns on an empty box")
        << QString() << 0 << Way::Typed << QStringLiteral("a\nb\n\nc") << 6;
    QTest::addRow("a key beyond what the program added")
        << QString(cap + 5, u'a') << 0 << Way::Typed << QStringLiteral("b\n") << 0;
    QTest::addRow("a paste across the cap")
        << QString(cap - 10, u'a') << 0 << Way::Pasted << QString(20, u'x') << 10;
    QTest::addRow("a paste with line breaks across the cap")
        << QString(cap - 5, u'a') << 0 << Way::Pasted << QStringLiteral("b\nc\nd\ne") << 5;
    QTest::addRow("a paste over a selection at the cap")
        << QString(cap, u'a') << 3 << Way::Pasted << QStringLiteral("xyzw") << 3;
    QTest::addRow("a paste that would split a surrogate pair")
        << QString(cap - 1, u'a') << 0 << Way::Pasted << QStringLiteral("😀") << 0;
    QTest::addRow("a composed text across the cap")
        << nearlyFull << 0 << Way::Composed << QStringLiteral("xyz") << 2;
    QTest::addRow("a paste at the cap")
        << QString(cap, u'a') << 0 << Way::Pasted << QStringLiteral("x") << 0;
}

// Whatever way the learner's text comes in, typed, Return or Shift+Return,
// pasted or composed, the box stops at the cap; a line break counts as the
// character it is in the document. What the program put in stays whole.
void TextBoxesTest::learnerTextStopsAtTheCap()
{
    QFETCH(QString, before);
    QFETCH(int, selected);
    QFETCH(Way, way);
    QFETCH(QString, input);
    QFETCH(int, taken);
    ui::TextBox box;
    box.setPlainText(before);
    box.moveCursor(QTextCursor::End);
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, selected);
    box.setTextCursor(cursor);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    switch (way) {
    case Way::Typed:
        for (QChar c : input) {
            if (c == u'\n')
                QTest::keyClick(&box, Qt::Key_Return);
            else if (c == lineSeparator)
                QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(&box, QString(c));
        }
        break;
    case Way::Pasted:
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Composed: {
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QCoreApplication::sendEvent(&box, &commit);
        break;
    }
    }

    QString expected = before.left(before.size() - selected) + input.left(taken);
    expected.replace(lineSeparator, u'\n');
    QCOMPARE(box.toPlainText().size(), expected.size());
    QCOMPARE(box.toPlainText(), expected);
}

void TextBoxesTest::answerBoxPastesOnlyText_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination shiftInsert(Qt::ShiftModifier, Qt::Key_Insert);
    QTest::addRow("Ctrl+V, no format") << ctrlV << QString() << QStringLiteral("abc");
    QTest::addRow("Shift+Insert, no format") << shiftInsert << QString() << QStringLiteral("abc");
    QTest::addRow("Ctrl+V, HTML only") << ctrlV << QStringLiteral("html") << QStringLiteral("abc");
    QTest::addRow("Ctrl+V, an empty text")
        << ctrlV << QStringLiteral("empty text") << QStringLiteral("abc");
    QTest::addRow("Ctrl+V, text") << ctrlV << QStringLiteral("text") << QStringLiteral("aőűc");
    QTest::addRow("Shift+Insert, text")
        << shiftInsert << QStringLiteral("text") << QStringLiteral("aőűc");
    QTest::addRow("Ctrl+V, UTF-8 only")
        << ctrlV << QStringLiteral("utf-8") << QStringLiteral("aőűc");
}

// A paste puts the clipboard's text over the selection; a clipboard without
// text leaves the box, selection and all, as it was.
void TextBoxesTest::answerBoxPastesOnlyText()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    ui::AnswerBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(QStringLiteral("abc"));
    box.setSelection(1, 1);
    const QString kind = clipboard == u"empty text" ? QStringLiteral("text") : clipboard;
    const QString text = clipboard == u"empty text" ? QString() : QStringLiteral("őű");
    QGuiApplication::clipboard()->setMimeData(clipboardWith(kind, text));
    QTest::keyClick(&box, key.key(), key.keyboardModifiers());
    QCOMPARE(box.text(), after);
    if (after == u"abc")
        QCOMPARE(box.selectedText(), QStringLiteral("b"));
}

// Undo after a paste takes back the paste and nothing typed before it; the
// next Undo the typing.
void TextBoxesTest::undoTakesAPasteBackAlone()
{
    ui::AnswerBox box;
    box.setKeyMapped(false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("d"));
    QCOMPARE(box.text(), QStringLiteral("abcXYd"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("abcXY"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("abc"));
}

void TextBoxesTest::answerBoxMenuIsQtsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected"); // characters selected from the start
    QTest::addColumn<bool>("typed");   // the text typed, so Undo has a step
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("locale");
    const QString english = QStringLiteral("C");
    QTest::addRow("empty") << QString() << 0 << false << false << english;
    QTest::addRow("typed, nothing selected")
        << QStringLiteral("abc") << 0 << true << false << english;
    QTest::addRow("part selected") << QStringLiteral("abc") << 1 << false << false << english;
    QTest::addRow("all selected") << QStringLiteral("abc") << 3 << false << false << english;
    QTest::addRow("locked, part selected")
        << QStringLiteral("abc") << 1 << false << true << english;
    QTest::addRow("German, typed")
        << QStringLiteral("abc") << 0 << true << false << QStringLiteral("de_DE");
    QTest::addRow("Hungarian, part selected")
        << QStringLiteral("abc") << 1 << false << false << QStringLiteral("hu_HU");
}

// The answer box's menu is Qt's own, entry for entry, in the same state and
// language, though it is made without asking the clipboard whether it holds
// text.
void TextBoxesTest::answerBoxMenuIsQtsOwn()
{
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(bool, typed);
    QFETCH(bool, readOnly);
    QFETCH(QString, locale);
    widgettest::translations().load(QLocale(locale));
    QGuiApplication::clipboard()->setText(QStringLiteral("x")); // Qt's Paste is enabled
    QWidget window;
    auto *box = new ui::AnswerBox(&window);
    box->setKeyMapped(false);
    auto *qtBox = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QLineEdit *edit : {static_cast<QLineEdit *>(box), qtBox}) {
        if (typed)
            QTest::keyClicks(edit, text);
        else
            edit->setText(text);
        edit->setSelection(0, selected);
        edit->setReadOnly(readOnly);
    }
    const auto entries = [](const QMenu *menu) {
        QStringList shown;
        for (const QAction *a : menu->actions())
            shown << (a->isSeparator()
                          ? QStringLiteral("--")
                          : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return shown;
    };
    const std::unique_ptr<QMenu> qtMenu(qtBox->createStandardContextMenu());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &event);
    auto *menu = box->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), qtMenu->objectName());
    QCOMPARE(entries(menu), entries(qtMenu.get()));
    // Where Qt's own translation is installed (not in every Qt for Windows),
    // the menus compared are translated ones.
    const bool qtTranslated = QCoreApplication::translate("QLineEdit", "&Undo") != u"&Undo";
    if (locale != u"C" && qtTranslated)
        QVERIFY(!menu->actions().constFirst()->text().startsWith(u"&Undo"));
    menu->close();
}

// In the drill window, Return in the transcript before Start puts line
// breaks in up to the cap and no further; once Next is the default button,
// Return presses it and puts none in.
void TextBoxesTest::transcriptTakesNoReturnPastTheCapNorOneForNext()
{
    constexpr int cap = ui::TextBox::maximumTyped;
    QWidget *window = widgettest::program().showDrill(DrillExercise::VerbForms);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *transcript = widgettest::child<ui::TextBox>(window, QStringLiteral("Transcript"));
    QVERIFY(transcript);
    transcript->setPlainText(QString(cap - 3, u'\n'));
    transcript->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(transcript, Qt::Key_Return);
    QCOMPARE(transcript->toPlainText().size(), cap); // all line breaks

    widgettest::child<QPushButton>(window, QStringLiteral("Start"))->click();
    transcript->setPlainText(QStringLiteral("line"));
    transcript->setFocus();
    QTest::keyClick(transcript, Qt::Key_Return);
    QCOMPARE(transcript->toPlainText(), QStringLiteral("line"));
    QCOMPARE(m_record.shown.size(), std::size_t(1)); // the wrong answer's message
}

void TextBoxesTest::paragraphsKeepTheirShapedTextAndLookAsQtsOwn_data()
{
    QTest::addColumn<QString>("route");
    for (const char *route :
         {"typed with Returns", "pasted in lines", "set by the program",
          "added at the end by the program", "a paragraph split by Return", "deleted lines undone",
          "a font set after the text", "a composition under way"})
        QTest::addRow("%s", route) << QString::fromLatin1(route);
}

// However a paragraph comes into the box, its layout keeps its shaped text,
// so a key does not shape the whole paragraph again for the caret and the
// paint; and the box draws exactly what Qt's own box draws for that text.
void TextBoxesTest::paragraphsKeepTheirShapedTextAndLookAsQtsOwn()
{
    QFETCH(QString, route);
    const QString line = QStringLiteral("Tavaly Vácra átmentünk a hídon, fél ötkor értünk haza.");
    ui::TextBox box;
    box.resize(400, 200);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box.document()->setDefaultTextOption(centred);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setPlainText(line.repeated(3));
    box.moveCursor(QTextCursor::End);
    if (route == u"typed with Returns") {
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("AVATAR fiok"));
        QTest::keyClick(&box, Qt::Key_Return);
    } else if (route == u"pasted in lines") {
        QGuiApplication::clipboard()->setText(line + u'\n' + line + u'\n' + line);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (route == u"set by the program") {
        box.setPlainText(line + u'\n' + line.repeated(4) + u'\n');
    } else if (route == u"added at the end by the program") {
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        end.insertText(u'\n' + line + u'\n');
    } else if (route == u"a paragraph split by Return") {
        QTextCursor middle = box.textCursor();
        middle.setPosition(int(line.size()) + 10);
        box.setTextCursor(middle);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("fel"));
    } else if (route == u"deleted lines undone") {
        box.setPlainText(line + u'\n' + line + u'\n' + line);
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    } else if (route == u"a font set after the text") {
        QFont larger = box.font();
        larger.setPointSize(larger.pointSize() * 2);
        box.setFont(larger);
    }
    // A composition is drawn from the layout's own formats, not the document's.
    QInputMethodEvent composing(QStringLiteral("AVATÁR"), {});
    if (route == u"a composition under way")
        QCoreApplication::sendEvent(&box, &composing);
    QVERIFY(box.document()->blockCount() > 1 || route == u"a font set after the text" ||
            route == u"a composition under way");
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->cacheEnabled(), qPrintable(block.text()));

    QTextEdit qts;
    qts.setFont(box.font());
    qts.resize(box.size());
    qts.document()->setDefaultTextOption(centred);
    qts.setPlainText(box.toPlainText());
    qts.moveCursor(QTextCursor::End);
    if (route == u"a composition under way")
        QCoreApplication::sendEvent(&qts, &composing);
    qts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&qts));
    box.clearFocus(); // neither draws a caret
    qts.clearFocus();
    box.verticalScrollBar()->setValue(0);
    QCOMPARE(box.viewport()->grab().toImage(), qts.viewport()->grab().toImage());
}

RIVEK_WIDGET_TEST_MAIN(TextBoxesTest)
#include "tst_textboxes.moc"
