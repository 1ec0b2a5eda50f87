// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/mainmenu.h"

#include "app/program.h"
#include "controls/accessibility.h"
#include "controls/animatedbutton.h"
#include "controls/panel3d.h"
#include "exercises/drillwindow.h"
#include "frame/windowplace.h"
#include "look/designcolours.h"
#include "look/designfont.h"
#include "look/designplace.h"
#include "platform/keepontop.h"
#include "shared/keymap.h"
#include "shared/texts.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <optional>

namespace rivek {

namespace {

using ui::designFont;
namespace designFamily = ui::designFamily;
using ui::place;

// Builds the main menu and turns its buttons and Help items into calls on Program. The constructor
// lays the widgets out on one central widget, taking the exercise rows from a table whose index
// also picks a row's summary and button. The start methods have Program show an exercise window
// and then close the menu; the End button and the Quit key both lead to Program::end.
QLabel *menuLabel(QWidget *parent, const char *name, const QString &text, const QFont &f, int left,
                  int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, left, top, width, height);
    return label;
}

} // namespace

MainMenu::MainMenu(Program &program, QWidget *parent)
    : ui::ProgramWindow(program.services(), parent), m_program(program)
{
    setObjectName(QStringLiteral("MainMenu"));
    // CustomizeWindowHint drops Qt's default title bar buttons, so the window gets just those
    // named here, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *c = new QWidget(this);
    c->setObjectName(QStringLiteral("client"));
    c->setFont(designFont(designFamily::msSansSerif, 8.25, true));
    // Must come before the rows are made: exerciseButton takes centralWidget() as the parent of
    // its button.
    setCentralWidget(c);

    auto *panel = new ui::Panel3D(c);
    panel->setObjectName(QStringLiteral("Prompt"));
    panel->setCaption(tr("Choose an exercise and click the icon"));
    panel->setFont(designFont(designFamily::timesNewRoman, 14.25, true));
    ui::setForeground(panel, 0x808000);
    ui::setBackground(panel, 0xC0C0C0);
    place(panel, 360, 240, 5175, 750);

    // One row for each exercise, in the order of exerciseSummaries. The
    // labels say what each exercise is; the button carries only its number.
    const QFont bold12 = designFont(designFamily::timesNewRoman, 12, true);
    const QFont italic12 = designFont(designFamily::timesNewRoman, 12, false, true);
    const QFont serif975 = designFont(designFamily::msSerif, 9.75, true);
    struct Text
    {
        const char *name;
        // A reference, so the QFont locals above must outlive rows. A font made inside a note's
        // Text would dangle once that Text is moved into the optional.
        const QFont &font;
        int top;
        int width;
        int height;
    };
    struct Row
    {
        const char *button;
        // The character after & is the button's Alt key: "&2a" answers Alt+2 and "2&b" answers
        // Alt+B, so the two do not share one.
        const char *caption;
        int buttonTop;
        Text title;
        std::optional<Text> note;
        bool offered = true;
    };
    // The clicks below are connected by fixed index, so inserting or moving a row means changing
    // them too. Button tops are 720 apart and buttons 630 high: the first ends at 2190, 90 above
    // the next at 2280.
    const std::array<Row, 5> rows{{
        {"Exercise1",
         "&1",
         1560,
         {"Exercise1Title", bold12, 1560, 4095, 375},
         Text{"Exercise1Note", italic12, 1800, 3255, 375}},
        {"Exercise2a",
         "&2a",
         2280,
         {"Exercise2aTitle", bold12, 2160, 4215, 615},
         Text{"Exercise2aNote", italic12, 2400, 4095, 615}},
        // 2b is not built into this version: shown, not offered.
        {"Exercise2b", "2&b", 3000, {"Exercise2bTitle", serif975, 3120, 4335, 495}, {}, false},
        {"Exercise3",
         "&3",
         3720,
         {"Exercise3Title", serif975, 3720, 3975, 375},
         Text{"Exercise3Note", italic12, 3960, 4215, 375}},
        {"Exercise4", "&4", 4440, {"Exercise4Title", serif975, 4440, 4215, 495}, {}},
    }};
    std::array<ui::AnimatedButton *, 5> buttons{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const ExerciseSummary &summary = exerciseSummaries[i];
        auto *button = exerciseButton(row.button, QString::fromLatin1(row.caption), row.buttonTop);
        const auto label = [&](const Text &t, QUtf8StringView text) {
            return menuLabel(c, t.name, translated(text), t.font, 1680, t.top, t.width, t.height);
        };
        QLabel *title = label(row.title, summary.title);
        if (row.note) {
            // The note is created after the title and so lies above it where they overlap:
            // Exercise1Title spans 1560 to 1935, its note starts at 1800.
            ui::describeBy(button, {title, label(*row.note, summary.note)});
        } else {
            ui::describeBy(button, {title});
        }
        // A disabled button ignores both the mouse and its Alt key. Row 2, the one not offered,
        // has no click connection below either.
        if (!row.offered) {
            button->setEnabled(false);
            title->setEnabled(false);
        }
        buttons[i] = button;
    }
    auto *exercise1 = buttons[0];

    auto *endButton = new QPushButton(tr("&End"), c);
    endButton->setObjectName(QStringLiteral("End"));
    endButton->setFont(designFont(designFamily::msSansSerif, 12, true));
    place(endButton, 2400, 5640, 1215, 495);

    // Spelled as designed, unlike the exercise windows' "How to..." and
    // "About": this How to names the box it opens, titled "How to ...".
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction *about = help->addAction(tr("&About..."));
    about->setObjectName(QStringLiteral("About"));
    QAction *how = help->addAction(tr("&How to ..."));
    how->setObjectName(QStringLiteral("HowTo"));
    how->setShortcut(QKeySequence::HelpContents);
    QAction *quit = addStandardKey(QKeySequence::Quit, QStringLiteral("Quit"));

    // The menu is left with the first exercise chosen; keys still queued for
    // it open nothing more.
    connect(buttons[0], &QAbstractButton::clicked, this, guarded([this] { startExercise1(); }));
    connect(buttons[1], &QAbstractButton::clicked, this, guarded([this] { startExercise2a(); }));
    connect(buttons[3], &QAbstractButton::clicked, this, guarded([this] { startExercise3(); }));
    connect(buttons[4], &QAbstractButton::clicked, this, guarded([this] { startExercise4(); }));
    connect(endButton, &QPushButton::clicked, this, guarded([this] { end(); }));
    connect(about, &QAction::triggered, this, guarded([this] { m_program.showAboutFromMenu(); }));
    connect(how, &QAction::triggered, this, guardedLater([this] { howTo(); }));
    connect(quit, &QAction::triggered, this, guarded([this] { end(); }));

    // Load.
    ui::fitClient(this, 5985, 6915);
    // Centring depends on the window's size, so it follows fitClient.
    ui::centreOnScreen(this, services().frames);
    ui::setTopmost(this, true);
    setWindowTitle(lessonTitle());
    // The window is not shown yet; Qt remembers this choice and gives the button the focus when
    // the window is activated.
    exercise1->setFocus();
}

ui::AnimatedButton *MainMenu::exerciseButton(const char *name, const QString &caption, int top)
{
    auto *button = new ui::AnimatedButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFont(designFont(designFamily::msSansSerif, 13.5, true));
    ui::setBackground(button, 0xE0E0E0);
    button->setFrames({QStringLiteral(":/icons/hand1.png"), QStringLiteral(":/icons/hand2.png"),
                       QStringLiteral(":/icons/hand3.png")});
    place(button, 240, top, 1335, 630);
    return button;
}

// The exercise is shown before the menu closes, so the learner is not left without a window.
// FromMainMenu is part of the kind under which showMainMenu has the drill made ahead; with another
// entry that window would not be found.
void MainMenu::startExercise1()
{
    m_program.showDrill(DrillExercise::VerbForms, DrillEntry::FromMainMenu);
    close();
}

void MainMenu::startExercise2a()
{
    m_program.showDrill(DrillExercise::Questions, DrillEntry::FromMainMenu);
    close();
}

// Takes no entry, unlike the drills: a day out window has one kind wherever it is opened from.
void MainMenu::startExercise3()
{
    m_program.showDayOut();
    close();
}

void MainMenu::startExercise4()
{
    m_program.showCommute();
    close();
}

// Does not close the menu itself: Program::end closes the backdrop and leaves the event loop, and
// Program's destructor deletes the windows that remain.
void MainMenu::end()
{
    m_program.end();
}

void MainMenu::howTo()
{
    message(MessageIcon::Information, tr("How to ..."), keyHowToText());
}

} // namespace rivek
