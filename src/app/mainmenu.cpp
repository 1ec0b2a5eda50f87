// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/mainmenu.h"

#include "app/program.h"
#include "shared/keymap.h"
#include "shared/texts.h"
#include "verbdrill/drillwindow.h"
#include "widgets/accessibility.h"
#include "widgets/anibutton.h"
#include "widgets/ontop.h"
#include "widgets/panel3d.h"
#include "widgets/ui.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

const QString times = QStringLiteral("Times New Roman");
const QString msSerif = QStringLiteral("MS Serif");

QLabel *menuLabel(QWidget *parent, const char *name, const QString &text, const QFont &f,
                  int left, int top, int width, int height)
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
    : ui::ProgramWindow(parent), m_program(program)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *c = new QWidget(this);
    c->setObjectName(QStringLiteral("client"));
    c->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setCentralWidget(c);

    auto *panel = new ui::Panel3D(c);
    panel->setObjectName(QStringLiteral("Prompt"));
    panel->setCaption(QStringLiteral("Choose an exercise and click the icon"));
    panel->setFont(designFont(times, 14.25, true));
    ui::setForeground(panel, 0x808000);
    ui::setBackground(panel, 0xC0C0C0);
    place(panel, 360, 240, 5175, 750);

    const QFont bold12 = designFont(times, 12, true);
    const QFont italic12 = designFont(times, 12, false, true);
    const QFont serif975 = designFont(msSerif, 9.75, true);

    // The rows' labels say what each exercise is; the buttons carry only its number.
    const auto &rows = exerciseSummaries;
    auto *exercise1 = exerciseButton("Exercise1", QStringLiteral("&1"), 1560);
    ui::describeBy(
        exercise1,
        {menuLabel(c, "Exercise1Title", rows[0].title.toString(), bold12, 1680, 1560, 4095, 375),
         menuLabel(c, "Exercise1Note", rows[0].note.toString(), italic12, 1680, 1800, 3255, 375)});

    auto *exercise2a = exerciseButton("Exercise2a", QStringLiteral("&2a"), 2280);
    ui::describeBy(
        exercise2a,
        {menuLabel(c, "Exercise2aTitle", rows[1].title.toString(), bold12, 1680, 2160, 4215, 615),
         menuLabel(c, "Exercise2aNote", rows[1].note.toString(), italic12, 1680, 2400, 4095, 615)});

    auto *exercise2b = exerciseButton("Exercise2b", QStringLiteral("2&b"), 3000);
    exercise2b->setEnabled(false);
    QLabel *title2b =
        menuLabel(c, "Exercise2bTitle", rows[2].title.toString(), serif975, 1680, 3120, 4335, 495);
    title2b->setEnabled(false);
    ui::describeBy(exercise2b, {title2b});

    auto *exercise3 = exerciseButton("Exercise3", QStringLiteral("&3"), 3720);
    ui::describeBy(
        exercise3,
        {menuLabel(c, "Exercise3Title", rows[3].title.toString(), serif975, 1680, 3720, 3975, 375),
         menuLabel(c, "Exercise3Note", rows[3].note.toString(), italic12, 1680, 3960, 4215, 375)});

    auto *exercise4 = exerciseButton("Exercise4", QStringLiteral("&4"), 4440);
    ui::describeBy(exercise4, {menuLabel(c, "Exercise4Title", rows[4].title.toString(), serif975,
                                         1680, 4440, 4215, 495)});

    auto *endButton = new QPushButton(QStringLiteral("&End"), c);
    endButton->setObjectName(QStringLiteral("End"));
    endButton->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    place(endButton, 2400, 5640, 1215, 495);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction *about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("About"));
    QAction *how = help->addAction(QStringLiteral("&How to ..."));
    how->setObjectName(QStringLiteral("HowTo"));

    // The menu is left with the first exercise chosen; keys still queued for
    // it open nothing more.
    connect(exercise1, &QAbstractButton::clicked, this, guarded([this] { startExercise1(); }));
    connect(exercise2a, &QAbstractButton::clicked, this, guarded([this] { startExercise2a(); }));
    connect(exercise3, &QAbstractButton::clicked, this, guarded([this] { startExercise3(); }));
    connect(exercise4, &QAbstractButton::clicked, this, guarded([this] { startExercise4(); }));
    connect(endButton, &QPushButton::clicked, this, guarded([this] { end(); }));
    connect(about, &QAction::triggered, this, guarded([this] { m_program.showAboutFromMenu(); }));
    connect(how, &QAction::triggered, this, guarded([this] { howTo(); }));

    // Load.
    m_program.showBackdrop();
    ui::fitClient(this, 5985, 6915);
    ui::centreOnScreen(this);
    ui::setTopmost(this, true);
    setWindowTitle(lessonTitle());
    exercise1->setFocus();
}

ui::AniPushButton *MainMenu::exerciseButton(const char *name, const QString &caption, int top)
{
    auto *button = new ui::AniPushButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    ui::setBackground(button, 0xE0E0E0);
    button->setFrames({QStringLiteral(":/icons/hand1.svg"), QStringLiteral(":/icons/hand2.svg"),
                       QStringLiteral(":/icons/hand3.svg")});
    place(button, 240, top, 1335, 630);
    return button;
}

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

void MainMenu::end() { m_program.end(); }

void MainMenu::howTo()
{
    ui::message(this, MessageIcon::Information, QStringLiteral("How to ..."), keyHowToText());
}

} // namespace rivek
