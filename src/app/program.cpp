// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/program.h"

#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"

#include <QCoreApplication>

namespace rivek {

namespace {

// A window on its way out is as good as gone: showing it again makes a new one.
template <typename W> W *openOf(const QPointer<W> &slot)
{
    if constexpr (std::is_base_of_v<ui::ProgramWindow, W>) {
        if (slot && slot->isLeaving())
            return nullptr;
    }
    return slot.data();
}

// The kinds of exercise window made ahead: the drill's by its exercise and
// by where it is opened from, which its flow is made with.
int drillKind(DrillExercise exercise, DrillEntry entry)
{
    return 2 * int(exercise) + int(entry);
}
constexpr int dayOutKind = 100;
constexpr int commuteKind = 101;

template <typename W> void bringUp(W *window, bool wasOpen)
{
    window->show();
    if (wasOpen)
        window->raise(); // only brought to the front, not loaded again
    window->activateWindow();
}

} // namespace

// One generator for the whole run, seeded once.
Program::Program(ui::Services &services, std::uint64_t seed) : m_services(services), m_random(seed)
{
}

// Windows hold on to the program: none may outlive it, also not one that
// was left and waits for its deletion (End ends the event loop first).
Program::~Program()
{
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window)
        delete window->data();
}

template <typename W> W *Program::made(W *window)
{
    std::erase_if(m_windows, [](const QPointer<QWidget> &w) { return w.isNull(); });
    m_windows.emplace_back(window);
    return window;
}

template <typename W, typename Make> W *Program::show(QPointer<W> &slot, Make make)
{
    const bool wasOpen = openOf(slot);
    if (!wasOpen)
        slot = made(make());
    bringUp(slot.data(), wasOpen);
    return slot;
}

// Brings the exercise window of type W up, the one made ahead for its kind
// or one made by `make` now, unless one is open; the exercise window it
// replaces is closed once the new one is shown. The next of its kind is made
// while the program waits.
template <typename W> W *Program::showExercise(int kind, const ui::WindowsAhead::Make &make)
{
    ui::ExerciseFrame *current = openExercise();
    if (auto *same = qobject_cast<W *>(current)) {
        bringUp(same, true);
        return same;
    }
    W *window = qobject_cast<W *>(m_ahead.take(kind));
    if (window)
        window->catchUp();
    else
        window = static_cast<W *>(make());
    made(window);
    m_exercise = window;
    bringUp(window, false);
    if (current)
        current->close();
    m_ahead.makeLater(kind, make);
    return window;
}

void Program::startUp()
{
    show(m_aboutBox, [this] { return new AboutBox(*this); });
}

Backdrop *Program::showBackdrop()
{
    if (m_backdrop && m_backdrop->isVisible())
        return m_backdrop; // showing it again changes nothing
    if (!m_backdrop)
        m_backdrop = made(new Backdrop);
    m_backdrop->showMaximized();
    return m_backdrop;
}

MainMenu *Program::showMainMenu()
{
    // The background comes up behind the menu's first opening.
    if (!openMainMenu())
        showBackdrop();
    MainMenu *menu = show(m_mainMenu, [this] { return new MainMenu(*this); });
    // The exercises the menu opens are made while the learner reads it.
    for (const DrillExercise exercise : {DrillExercise::VerbForms, DrillExercise::Questions})
        m_ahead.makeLater(drillKind(exercise, DrillEntry::FromMainMenu),
                          drillMaker(exercise, DrillEntry::FromMainMenu));
    m_ahead.makeLater(dayOutKind, dayOutMaker());
    m_ahead.makeLater(commuteKind, commuteMaker());
    return menu;
}

ui::WindowsAhead::Make Program::drillMaker(DrillExercise exercise, DrillEntry entry)
{
    return [this, exercise, entry] { return new DrillWindow(*this, m_random, exercise, entry); };
}

ui::WindowsAhead::Make Program::dayOutMaker()
{
    return [this] { return new DayOutWindow(*this); };
}

ui::WindowsAhead::Make Program::commuteMaker()
{
    return [this] { return new CommuteWindow(*this); };
}

DrillWindow *Program::showDrill(DrillExercise exercise, DrillEntry entry)
{
    return showExercise<DrillWindow>(drillKind(exercise, entry), drillMaker(exercise, entry));
}

DayOutWindow *Program::showDayOut()
{
    return showExercise<DayOutWindow>(dayOutKind, dayOutMaker());
}

CommuteWindow *Program::showCommute()
{
    return showExercise<CommuteWindow>(commuteKind, commuteMaker());
}

void Program::goTo(ui::GoTo exercise)
{
    switch (exercise) {
    case ui::GoTo::Exercise1:
        showDrill(DrillExercise::VerbForms);
        break;
    case ui::GoTo::Exercise2a:
        showDrill(DrillExercise::Questions);
        break;
    case ui::GoTo::Exercise3:
        showDayOut();
        break;
    case ui::GoTo::Exercise4:
        showCommute();
        break;
    case ui::GoTo::Exercise2b:
        break;
    }
}

void Program::backToMenu()
{
    showMainMenu();
}

// The box is topmost itself, so it stays above the window it was opened from.
void Program::showAboutFromMenu()
{
    show(m_aboutBox, [this] { return new AboutBox(*this); })->waitForOk();
}

void Program::end()
{
    if (m_backdrop)
        m_backdrop->close();
    QCoreApplication::exit(0);
}

AboutBox *Program::openAboutBox() const
{
    return m_aboutBox;
}
Backdrop *Program::openBackdrop() const
{
    return m_backdrop;
}
MainMenu *Program::openMainMenu() const
{
    return openOf(m_mainMenu);
}
ui::ExerciseFrame *Program::openExercise() const
{
    return openOf(m_exercise);
}
DrillWindow *Program::openDrill() const
{
    return qobject_cast<DrillWindow *>(openExercise());
}
DayOutWindow *Program::openDayOut() const
{
    return qobject_cast<DayOutWindow *>(openExercise());
}
CommuteWindow *Program::openCommute() const
{
    return qobject_cast<CommuteWindow *>(openExercise());
}

} // namespace rivek
