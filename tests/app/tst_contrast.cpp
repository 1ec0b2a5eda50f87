// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "controls/answerbox.h"
#include "controls/panel3d.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "gapfill/story.h"
#include "look/designcolours.h"
#include "programwindows.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <cmath>

using namespace rivek;
using namespace widgettest;

namespace {

// A dark system palette of the kind desktop themes give: light text on dark faces.
QPalette darkPalette()
{
    // The two-argument setColor() fills the active, inactive and disabled groups alike, so a role
    // set here holds in each group unless a later call narrows it.
    QPalette p;
    const QColor face(0x35, 0x35, 0x35);
    const QColor light(0xEE, 0xEE, 0xEE);
    for (const auto role : {QPalette::Window, QPalette::Button})
        p.setColor(role, face);
    p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::AlternateBase, QColor(0x2B, 0x2B, 0x2B));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::HighlightedText})
        p.setColor(role, light);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    // These must come after the light text above, whose call also writes the disabled group and
    // would otherwise overwrite the grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// Turns one 0 to 255 sRGB channel into linear light from 0 to 1. Values up to 10 take the straight
// branch (10 / 255 is 0.0392); from 11 the power curve applies, so 192 gives about 0.527.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2 contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto lum = [](const QColor &c) {
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = lum(a);
    const double lb = lum(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant and keeps the
    // result between 1 and 21. Teal (0, 128, 128) on silver (192, 192, 192) gives 0.577 / 0.220,
    // about 2.62.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour painted behind a widget that does not fill its own face.
QColor behind(const QWidget *widget, QPalette::ColorGroup group)
{
    // The walk starts at the widget itself and climbs to the first one that counts as painting a
    // ground. That one's palette and background role are used, not the starting widget's, since
    // the two may differ.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow() || qobject_cast<const ui::Panel3D *>(w))
            return w->palette().color(group, w->backgroundRole());
    }
    return {};
}

// One text colour with its ground, both already resolved for a single colour group.
struct Drawn
{
    QColor text;
    QColor back;
};

// The text colours a control draws and what it draws them on; none for a
// widget that shows no text of its own.
std::vector<Drawn> textsOf(const QWidget *w, QPalette::ColorGroup g)
{
    const QPalette &p = w->palette();
    // What the window gives its texts by default, e.g. the backdrop's.
    if (w->isWindow())
        return {{p.color(g, QPalette::WindowText), p.color(g, QPalette::Window)}};
    // A panel counts as showing text only when it has an accessible name.
    if (auto *panel = qobject_cast<const ui::Panel3D *>(w))
        return panel->accessibleName().isEmpty()
                   ? std::vector<Drawn>{}
                   : std::vector<Drawn>{
                         {p.color(g, QPalette::WindowText), p.color(g, QPalette::Window)}};
    // A label may draw in another role than WindowText, so it is asked for its own, and its ground
    // is looked up through behind().
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text().isEmpty()
                   ? std::vector<Drawn>{}
                   : std::vector<Drawn>{{p.color(g, label->foregroundRole()), behind(label, g)}};
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return {{p.color(g, QPalette::Text), p.color(g, QPalette::Base)}};
    // Two pairs, each judged separately: the button face and the field or list with its entries.
    if (qobject_cast<const QComboBox *>(w))
        return {{p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)},
                {p.color(g, QPalette::Text), p.color(g, QPalette::Base)}};
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().isEmpty() ? std::vector<Drawn>{}
                                        : std::vector<Drawn>{{p.color(g, QPalette::ButtonText),
                                                              p.color(g, QPalette::Button)}};
    // Other widgets add nothing to the count of checked texts.
    return {};
}

// Pairs the design itself chose below 4.5:1: the menu's teal prompt on
// silver and white on the solved gaps. They are the design's to keep.
bool designsOwnPair(const Drawn &d)
{
    if (d.text == ui::colour(0x808000) && d.back == ui::colour(0xC0C0C0))
        return true;
    // Only the odd entries (1, 3, 5 and so on) are taken as solved colours. Text and ground must
    // both match exactly, so white on any other ground is still judged.
    for (std::size_t solved = 1; solved < gapColours.size(); solved += 2) {
        if (d.text == ui::colour(brightWhite) &&
            d.back == ui::colour(colourFromText(gapColours[solved]).value_or(0)))
            return true;
    }
    return false;
}

QString describe(const QWidget *w, const Drawn &d, double ratio)
{
    // The first arg() call fills %1 to %4 together, which leaves %5 for the ratio. With two
    // decimals, a failing 4.497 is printed as 4.50.
    return QStringLiteral("%1 (%2): %3 on %4 is %5:1")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), d.text.name(),
             d.back.name())
        .arg(ratio, 0, 'f', 2);
}

} // namespace

class ContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextStandsOutFromItsColour_data();
    void everyTextStandsOutFromItsColour();

private:
    QWidget *openInUse(Window window);
    Recorder m_record;
    // The palette found at the start, put back after each row.
    QPalette m_systemPalette;
};

void ContrastTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
    // Read after desktop(), so that anything the set-up does to the palette is part of what
    // cleanup() restores.
    m_systemPalette = QApplication::palette();
}

void ContrastTest::cleanup()
{
    closeAll();
    m_record.clear();
    // Without this a dark row would leave its palette to whichever row runs next.
    QApplication::setPalette(m_systemPalette);
}

// Opens the window and brings it to the state a learner works in. Returns null when the first gap
// could not be solved, which the caller's QVERIFY reports.
QWidget *ContrastTest::openInUse(Window window)
{
    // Start, and the key hint on, so the run's controls show as they will.
    const auto started = [](QWidget *w) {
        child<QAbstractButton>(w, QStringLiteral("Start"))->click();
        child<QAbstractButton>(w, QStringLiteral("Char"))->click();
        return w;
    };
    // One gap solved, so its solved look is among those checked.
    const auto solvedFirstGap = [](QWidget *frame, const StoryData &data) {
        // The cast is unchecked: pass only windows that are a StoryWindow, together with the data
        // of that same story, because gap 0 of the data must be the gap of box 0.
        auto *w = static_cast<StoryWindow *>(frame);
        ui::AnswerBox *box = w->gapBox(0);
        const GapEntry &entry = data.gaps[0];
        const QString form = entry.forms[0].toString();
        // Selecting everything first makes the typed form replace whatever the box already holds.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, keysFor(form));
        QTest::keyClick(box, Qt::Key_Return);
        // A read-only box is the sign that the answer was accepted. Null otherwise, so the row
        // fails instead of checking a window without a solved gap.
        return box->isReadOnly() ? static_cast<QWidget *>(w) : nullptr;
    };
    switch (window) {
    case Window::MainMenu:
        program().aboutBoxClosed();
        break;
    case Window::Exercise1:
    case Window::Plus:
    case Window::Exercise2a:
    case Window::Exercise2aSwitched:
        return started(open(window));
    case Window::Exercise3:
        return solvedFirstGap(started(open(window)), dayout::data);
    case Window::Exercise4:
        return solvedFirstGap(started(open(window)), commute::data);
    case Window::AboutStartUp:
    case Window::AboutFromMenu:
    case Window::Backdrop:
        break;
    }
    return open(window);
}

void ContrastTest::everyTextStandsOutFromItsColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Window>("window");
    const std::pair<const char *, Window> windows[] = {
        {"main menu", Window::MainMenu},
        {"About box at start-up", Window::AboutStartUp},
        {"About box from the menu", Window::AboutFromMenu},
        {"backdrop", Window::Backdrop},
        {"exercise 1", Window::Exercise1},
        {"exercise 1 Plus", Window::Plus},
        {"exercise 2a", Window::Exercise2a},
        {"exercise 3", Window::Exercise3},
        {"exercise 4", Window::Exercise4},
    };
    // Nine windows under two palettes make 18 rows, named like "dark palette, exercise 3".
    for (const bool dark : {false, true}) {
        for (const auto &[name, window] : windows)
            QTest::addRow("%s palette, %s", dark ? "dark" : "default", name) << dark << window;
    }
}

// Every text a learner reads keeps WCAG AA contrast (4.5:1) with the colour it
// lies on, whatever the system palette. Disabled controls are left out: WCAG
// exempts inactive controls, and the default palette itself greys them below 3:1.
void ContrastTest::everyTextStandsOutFromItsColour()
{
    QFETCH(bool, dark);
    QFETCH(Window, window);
    // Set before the window is opened, so that its widgets are built under the dark palette.
    if (dark)
        QApplication::setPalette(darkPalette());
    QWidget *shown = openInUse(window);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());

    QStringList faults;
    int checked = 0;
    QList<QWidget *> widgets = shown->findChildren<QWidget *>();
    // findChildren() returns descendants only; the window is added so that its own default text
    // colours are checked too.
    widgets.prepend(shown);
    for (const QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // A palette may give an unfocused window other colours, so both groups are checked
        // whichever is in use now.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const Drawn &d : textsOf(w, group)) {
                ++checked;
                const double ratio = contrast(d.text, d.back);
                // Exactly 4.5 passes. Faults are gathered rather than failing at once, so one run
                // lists them all.
                if (ratio < 4.5 && !designsOwnPair(d))
                    faults << describe(w, d, ratio);
            }
        }
    }
    // The description does not name the colour group, so a pair failing in both groups would
    // appear twice.
    faults.removeDuplicates();
    // Keeps a row from passing merely because no text was found.
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

RIVEK_WIDGET_TEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
