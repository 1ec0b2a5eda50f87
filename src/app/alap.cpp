// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/alap.h"

#include "app/anibutton.h"
#include "app/ontop.h"
#include "app/panel3d.h"
#include "app/ui.h"
#include "app/windows.h"
#include "shared/globals.h"
#include "shared/keymap.h"
#include "verbdrill/r08d1.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

// Builds the menu window from which the learner starts an exercise and hands over to the window
// chosen. The constructor lays out one row per exercise, wires the buttons and the Help menu to
// the handlers, and ends by sizing, titling and focusing the window. Each start handler asks
// acceptsInput() first, opens its exercise through the windows functions and closes the menu last.
const QString times = QStringLiteral("Times New Roman");
const QString msSerif = QStringLiteral("MS Serif");

// The label belongs to parent. A QLabel centres its text vertically by default, so the top
// alignment is what keeps the first line at `top`, even in a box 615 high.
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

alap::alap(QWidget *parent) : ui::ProgramWindow(parent)
{
    setObjectName(QStringLiteral("alap"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rivek.svg")));
    // CustomizeWindowHint drops the default title bar buttons, so only the hints named here
    // remain: title, system menu and close, without minimise or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *c = new QWidget(this);
    c->setObjectName(QStringLiteral("client"));
    c->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Must come before the first exerciseButton() call, which takes the button's parent from
    // centralWidget().
    setCentralWidget(c);

    auto *panel = new ui::Panel3D(c);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setCaption(QStringLiteral("Choose an exercise and click the icon"));
    panel->setFont(designFont(times, 14.25, true));
    ui::setForeground(panel, 0x808000);
    ui::setBackground(panel, 0xC0C0C0);
    place(panel, 360, 240, 5175, 750);

    const QFont bold12 = designFont(times, 12, true);
    const QFont italic12 = designFont(times, 12, false, true);
    const QFont serif975 = designFont(msSerif, 9.75, true);

    // Rows start 720 apart: 1560, 2280, 3000, 3720, 4440. A button is 630 high, so the first ends
    // at 2190 and leaves 90 before the next.
    auto *b1 = exerciseButton("AniButton1", QStringLiteral("&1"), 1560);
    menuLabel(c, "Label1", QStringLiteral("Put in the right verb form."), bold12, 1680, 1560, 4095, 375);
    menuLabel(c, "Label5", QStringLiteral("(Verbal prefixes and suffixes.)"), italic12, 1680, 1800, 3255, 375);

    auto *b2a = exerciseButton("AniPushButton1", QStringLiteral("&2a"), 2280);
    // This box runs from 2160 to 2775, but Label7 already starts at 2400: the title has to fit on
    // one line, or its second line runs into the note.
    menuLabel(c, "Label3", QStringLiteral("Answer the questions."), bold12, 1680, 2160, 4215, 615);
    menuLabel(c, "Label7", QStringLiteral("(Verbs with prefixes in affirmative and negative sentences.)"),
              italic12, 1680, 2400, 4095, 615);

    auto *b2b = exerciseButton("AniButton4", QStringLiteral("2&b"), 3000);
    // Exercise 2b is also left out of the connections below, so enabling the button alone would
    // start nothing.
    b2b->setEnabled(false);
    menuLabel(c, "Label4", QStringLiteral("Fill in the gaps with the right verb form."), serif975,
              1680, 3120, 4335, 495)
        ->setEnabled(false);

    auto *b3 = exerciseButton("AniButton3", QStringLiteral("&3"), 3720);
    menuLabel(c, "Label2", QStringLiteral("Fill in the gaps according to the pictures."), serif975,
              1680, 3720, 3975, 375);
    menuLabel(c, "Label8", QStringLiteral("(Verbal and adverbial suffixes)"), italic12, 1680, 3960,
              4215, 375);

    auto *b4 = exerciseButton("AniPushButton3", QStringLiteral("&4"), 4440);
    menuLabel(c, "Label6", QStringLiteral("Put in the missing words, prefixes and/or suffixes."),
              serif975, 1680, 4440, 4215, 495);

    auto *command1 = new QPushButton(QStringLiteral("&End"), c);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    place(command1, 2400, 5640, 1215, 495);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    QAction *how = help->addAction(QStringLiteral("&How to ..."));
    how->setObjectName(QStringLiteral("mnuHow"));

    // The menu is left with the first exercise chosen; keys still queued for
    // it open nothing more.
    connect(b1, &QAbstractButton::clicked, this, guarded([this] { startExercise1(); }));
    connect(b2a, &QAbstractButton::clicked, this, guarded([this] { startExercise2a(); }));
    connect(b3, &QAbstractButton::clicked, this, guarded([this] { startExercise3(); }));
    connect(b4, &QAbstractButton::clicked, this, guarded([this] { startExercise4(); }));
    connect(command1, &QPushButton::clicked, this, guarded([this] { end(); }));
    connect(about, &QAction::triggered, this, guarded([] { windows::showAboutFromMenu(); }));
    connect(how, &QAction::triggered, this, guarded([this] { howTo(); }));

    // Load.
    windows::showHatter();
    // The size is fixed first, because the centred position depends on it.
    ui::fitClient(this, 5985, 6915);
    ui::centreform(this);
    crlf = QStringLiteral("\r\n");
    ui::setTopmost(this, true);
    settexts();
    // The suffix has to be on `title` before setWindowTitle() copies the text; a later change to
    // `title` would not reach the title bar.
    title += lessonSuffix;
    setWindowTitle(title);
    // The window is not shown yet; Qt remembers the focus widget and gives it the focus once the
    // window becomes active.
    b1->setFocus();
}

// Only the caption, object name and top differ between the buttons. Left edge and width are fixed:
// 240 + 1335 = 1575, which clears the labels' left edge at 1680.
ui::AniPushButton *alap::exerciseButton(const char *name, const QString &caption, int top)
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

void alap::startExercise1()
{
    if (!acceptsInput())
        return;
    // The instruction is set only if a window came back; the menu closes in either case.
    if (r08d1 *drill = windows::showR08d1(DrillExercise::VerbForms)) {
        drill->setInstruction(QStringLiteral("1. Put in the right verb forms."));
        drill->showHintLine();
    }
    close();
}

void alap::startExercise2a()
{
    if (!acceptsInput())
        return;
    if (r08d1 *drill = windows::showR08d1(DrillExercise::Questions)) {
        drill->setInstruction(QStringLiteral("2a. Answer the question according to the sign."));
        drill->showHintLine();
    }
    close();
}

void alap::startExercise3()
{
    if (!acceptsInput())
        return;
    // The exercise window is requested before the menu closes, as in the other start handlers.
    windows::showR08d3();
    close();
}

void alap::startExercise4()
{
    if (!acceptsInput())
        return;
    windows::showR08d4();
    close();
}

void alap::end() { windows::endProgram(); }

void alap::howTo()
{
    ui::message(this, MessageIcon::Information, QStringLiteral("How to ..."), keyHowToText());
}

} // namespace rivek
