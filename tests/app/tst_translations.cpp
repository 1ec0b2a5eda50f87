// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "app/program.h"
#include "app/translations.h"
#include "controls/panel3d.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "frame/desktopfeedback.h"
#include "programwindows.h"
#include "verbdrill/drill.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QtMath>
#include <array>
#include <optional>

using namespace rivek;
using namespace widgettest;

namespace {

// Exercise 2a's longest instruction is the one after a switch from 1.
constexpr std::array<std::pair<Window, const char *>, 7> everyWindow{{
    {Window::MainMenu, "main menu"},
    {Window::Exercise1, "exercise 1"},
    {Window::Exercise2a, "exercise 2a"},
    {Window::Exercise2aSwitched, "exercise 2a after 1"},
    {Window::Exercise3, "exercise 3"},
    {Window::Exercise4, "exercise 4"},
    {Window::AboutFromMenu, "About box"},
}};

// Where a control's text has to fit, whether it may wrap, and how far it
// keeps from either side: a caption framed by a button or panel keeps clear
// of the frame, a plain label's text may reach its bounds.
struct Room
{
    QRect rect;
    bool wraps;
    int margin = 0;
};

constexpr int buttonMargin = 2;
constexpr int panelMargin = 8;

std::optional<Room> roomOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return Room{button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                    false, buttonMargin};
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return Room{label->contentsRect(), label->wordWrap()};
    if (qobject_cast<const ui::Panel3D *>(w))
        return Room{w->contentsRect(), false, panelMargin};
    return std::nullopt;
}

QString textOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *panel = qobject_cast<const ui::Panel3D *>(w))
        return panel->caption();
    return {};
}

// The font as the screen draws it: at the device's pixels, whose hinted
// widths can exceed the logical ones scaled.
QFont deviceFont(const QWidget *w, qreal ratio)
{
    QFont font = w->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    else
        font.setPointSizeF(font.pointSizeF() * ratio);
    return font;
}

// "name: text (needs WxH, has WxH)" in device pixels when the text, with its
// margin on either side, does not fit the control.
std::optional<QString> overflow(const QWidget *w, const QString &text)
{
    const std::optional<Room> room = roomOf(w);
    if (text.isEmpty() || !room)
        return std::nullopt;
    const qreal ratio = w->devicePixelRatioF();
    const int width = qFloor((room->rect.width() - 2 * room->margin) * ratio);
    const int height = qFloor(room->rect.height() * ratio);
    const int flags = Qt::TextShowMnemonic | (room->wraps ? Qt::TextWordWrap : 0);
    const QRect needed =
        QFontMetrics(deviceFont(w, ratio)).boundingRect(QRect(0, 0, width, 100000), flags, text);
    if (needed.width() <= width && needed.height() <= height)
        return std::nullopt;
    return QStringLiteral("%1: %2 (needs %3x%4, has %5x%6 at %7x)")
        .arg(w->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(width)
        .arg(height)
        .arg(ratio);
}

QStringList overflowing(const QWidget *window)
{
    QStringList faults;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window)
            continue;
        if (const std::optional<QString> fault = overflow(w, textOf(w)))
            faults << *fault;
    }
    // Start turns into Restart once a run is accomplished.
    if (const auto *start = child<QPushButton>(window, QStringLiteral("Start"))) {
        const char *context =
            qobject_cast<const DrillWindow *>(window) ? "rivek::DrillState" : "rivek::StoryWindow";
        if (const auto fault = overflow(start, QCoreApplication::translate(context, "&Restart")))
            faults << *fault;
    }
    return faults;
}

// The US keyboard the key map is made for types an accented letter only
// through the map, never with Alt, so an access key there could not be pressed.
bool typableWithAlt(const QKeySequence &key)
{
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier)
        return true;
    const int code = key[0].key();
    return (code >= Qt::Key_0 && code <= Qt::Key_9) || (code >= Qt::Key_A && code <= Qt::Key_Z);
}

// Keys that stand for more than one command at one level of a window: its
// buttons, menu titles and the keys that work anywhere in it (F1, Ctrl+Q),
// or the items of one menu.
QStringList clashingKeys(const QWidget *window)
{
    QStringList clashes;
    using Keys = QList<std::pair<QKeySequence, QString>>;
    const auto check = [&clashes](const QString &level, const Keys &keys) {
        QHash<QKeySequence, QString> taken;
        for (const auto &[key, what] : keys) {
            if (key.isEmpty())
                continue;
            if (!typableWithAlt(key))
                clashes << QStringLiteral("%1: %2 is not on a US key").arg(level, what);
            if (taken.contains(key))
                clashes << QStringLiteral("%1: %2 and %3").arg(level, taken[key], what);
            taken.insert(key, what);
        }
    };
    const auto accessKey = [](const QString &caption) {
        return std::pair(QKeySequence::mnemonic(caption), caption);
    };
    Keys top;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        top << accessKey(button->text());
    for (const QAction *action : window->findChildren<QAction *>()) {
        for (const QKeySequence &shortcut : action->shortcuts())
            top << std::pair(shortcut, action->objectName());
    }
    if (const auto *bar = window->findChild<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            top << accessKey(action->text());
            Keys items;
            for (const QAction *item : action->menu()->actions())
                items << accessKey(item->text());
            check(action->text(), items);
        }
    }
    check(QStringLiteral("window"), top);
    return clashes;
}

// The boxes a learner meets first in a window: its How to text, and in an
// exercise the solution of the first item.
std::vector<Shown> firstBoxesOf(QWidget *window)
{
    Recorder recorder;
    recorder.install();
    // The recorder goes with this call: so does what points at it.
    const auto uninstall = qScopeGuard([] {
        feedback().onMessage = nullptr;
        feedback().onBeep = nullptr;
    });
    if (auto *howTo = window->findChild<QAction *>(QStringLiteral("HowTo"))) {
        howTo->trigger();
        // The box comes once the click is over.
        if (!QTest::qWaitFor([&recorder] { return !recorder.shown.empty(); }, 5000))
            return {};
    }
    for (const char *name : {"Start", "Solution"}) {
        if (auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name));
            button && button->isEnabled())
            button->click();
    }
    return recorder.shown;
}

// The last word of a wrapped paragraph alone on its line reads as a slip.
std::optional<QString> strandedWord(const QLabel *label)
{
    const int width = label->contentsRect().width();
    for (const QString &paragraph : label->text().split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        if (layout.lineCount() < 2)
            continue;
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        const QString alone = paragraph.mid(last.textStart(), last.textLength()).trimmed();
        if (!alone.contains(u' '))
            return alone;
    }
    return std::nullopt;
}

} // namespace

// The interface speaks the learner's language where the program has it, and
// English, exactly as designed, everywhere else.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgettest::desktop(); }
    void cleanup()
    {
        closeAll();
        translations().load(QLocale::c());
    }
    void windowsSpeakTheLocalesLanguage_data();
    void windowsSpeakTheLocalesLanguage();
    void captionsFitAndKeysAreUnique_data();
    void captionsFitAndKeysAreUnique();
    void goToButtonsSayTheirExercise_data();
    void goToButtonsSayTheirExercise();
    void messageBoxesHoldTitleAndText_data() { captionsFitAndKeysAreUnique_data(); }
    void messageBoxesHoldTitleAndText();
};

void TranslationsTest::windowsSpeakTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addRow("C, main menu's End") << "C" << false << Window::MainMenu << "End"
                                        << "&End";
    QTest::addRow("C, exercise 3's Close") << "C" << false << Window::Exercise3 << "Close"
                                           << "Clos&e";
    QTest::addRow("British English, exercise 1's instruction")
        << "en_GB" << false << Window::Exercise1 << "Instruction"
        << "1. Put in the right verb forms.";
    QTest::addRow("French, untranslated, Start") << "fr_FR" << false << Window::Exercise4 << "Start"
                                                 << "&Start";
    QTest::addRow("German, main menu's End") << "de_DE" << true << Window::MainMenu << "End"
                                             << "B&eenden";
    QTest::addRow("German, exercise 1's Solution")
        << "de_DE" << true << Window::Exercise1 << "Solution"
        << "&Lösung";
    QTest::addRow("German, exercise 4's heading")
        << "de_AT" << true << Window::Exercise4 << "Heading"
        << "4.  Ergänzen Sie Wörter, Präfixe und Suffixe.";
    QTest::addRow("German, About box's course book")
        << "de_DE" << true << Window::AboutFromMenu << "CourseBook"
        << "Nach einem Ungarisch-Lehrbuch für Ausländer";
    QTest::addRow("Hungarian, exercise 3's Start")
        << "hu_HU" << true << Window::Exercise3 << "Start"
        << "&Kezdés";
    QTest::addRow("Hungarian, exercise 2a's instruction")
        << "hu_HU" << true << Window::Exercise2a << "Instruction"
        << "2a. Válaszoljon a kérdésekre.";
}

void TranslationsTest::windowsSpeakTheLocalesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(translations().load(QLocale(locale)), translated);
    const QWidget *w = open(window);
    QVERIFY(w);
    const QWidget *shown = child<QWidget>(w, control);
    QVERIFY2(shown, qPrintable(control));
    QCOMPARE(textOf(shown), text);
}

void TranslationsTest::captionsFitAndKeysAreUnique_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Window>("window");
    for (const char *locale : {"C", "de_DE", "hu_HU"}) {
        for (const auto &[window, name] : everyWindow)
            QTest::addRow("%s, %s", locale, name) << QString::fromLatin1(locale) << window;
    }
}

// Every text fits its control at the design's font, wrapped where the
// control wraps, and every access key is a plain letter or digit that stands
// for one command.
void TranslationsTest::captionsFitAndKeysAreUnique()
{
    QFETCH(QString, locale);
    QFETCH(Window, window);
    translations().load(QLocale(locale));
    const QWidget *w = open(window);
    QVERIFY(w);
    const QStringList overflow = overflowing(w);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QStringLiteral("; "))));
    const QStringList clashes = clashingKeys(w);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void TranslationsTest::goToButtonsSayTheirExercise_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opening");
    QTest::addRow("English, 2b") << "C"
                                 << "GoTo2b"
                                 << "Go to exercise 2b: Fill";
    QTest::addRow("German, 4") << "de_DE"
                               << "GoTo4"
                               << "Zur Übung 4: Ergänzen";
    QTest::addRow("Hungarian, 1 read with a vowel") << "hu_HU"
                                                    << "GoTo1"
                                                    << "Ugrás az 1. feladatra";
    QTest::addRow("Hungarian, 2a") << "hu_HU"
                                   << "GoTo2a"
                                   << "Ugrás a 2a. feladatra";
    QTest::addRow("Hungarian, 4") << "hu_HU"
                                  << "GoTo4"
                                  << "Ugrás a 4. feladatra";
}

// A Go to button's description names its exercise as a sentence of the
// language, where the article goes with the number.
void TranslationsTest::goToButtonsSayTheirExercise()
{
    QFETCH(QString, locale);
    QFETCH(QString, button);
    QFETCH(QString, opening);
    translations().load(QLocale(locale));
    const QWidget *w = open(Window::Exercise3);
    QVERIFY(w);
    const auto *goTo = child<QPushButton>(w, button);
    QVERIFY2(goTo, qPrintable(button));
    QVERIFY2(goTo->accessibleDescription().startsWith(opening),
             qPrintable(goTo->accessibleDescription()));
}

// A message box is at least as wide as the window manager's title bar needs
// for its caption, and wraps no word onto a line of its own.
void TranslationsTest::messageBoxesHoldTitleAndText()
{
    QFETCH(QString, locale);
    QFETCH(Window, window);
    translations().load(QLocale(locale));
    QWidget *w = open(window);
    QVERIFY(w);
    QStringList faults;
    const std::vector<Shown> boxes = firstBoxesOf(w);
    // Every window but the About box has a How to text.
    QVERIFY(window == Window::AboutFromMenu || !boxes.empty());
    for (const Shown &shown : boxes) {
        std::unique_ptr<QMessageBox> box(
            ui::makeMessageBox(nullptr, shown.icon, shown.title, shown.text));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // A title bar's title is bold and often larger than the box's text,
        // beside an icon and a close button at the least.
        QFont bold = box->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.25);
        const QFontMetrics title(bold);
        const int needed = title.horizontalAdvance(shown.title) + 3 * title.height();
        if (box->width() < needed)
            faults << QStringLiteral("%1: %2 px wide, its title needs %3")
                          .arg(shown.title)
                          .arg(box->width())
                          .arg(needed);
        const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        if (const std::optional<QString> alone = strandedWord(text))
            faults << QStringLiteral("%1: \"%2\" alone on a line").arg(shown.title, *alone);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

RIVEK_WIDGET_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
