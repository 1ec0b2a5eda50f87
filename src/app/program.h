// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/exerciseframe.h"
#include "frame/windowsahead.h"
#include "shared/random.h"
#include "verbdrill/drill.h"

#include <QPointer>
#include <cstdint>
#include <vector>

namespace rivek {

class AboutBox;
class Backdrop;
class CommuteWindow;
class DayOutWindow;
class DrillWindow;
class MainMenu;

// The running program: the windows that are open, the one random source
// every draw takes from (seeded once, from the seed it is given), and
// whether the About box has been closed once.
// Showing a window loads it afresh when it is not open; showing an open one
// only brings it to the front. Every window is handed the program's services. Windows that are left
// are deleted, not hidden. There is one exercise window at most: opening another closes it.
// The window of each exercise the main menu opens, and the next one of every
// exercise opened, is made while the program waits: opening it only shows it.
class Program : public ui::ExerciseNavigator
{
public:
    Program(ui::Services &services, std::uint64_t seed);
    ~Program() override;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The first window: the About box in its start-up state.
    void startUp();
    Backdrop *showBackdrop();
    MainMenu *showMainMenu();
    DrillWindow *showDrill(DrillExercise exercise,
                           DrillEntry entry = DrillEntry::FromOtherExercise);
    DayOutWindow *showDayOut();
    CommuteWindow *showCommute();

    // The open windows, or null. A window that is being left is no longer open.
    AboutBox *openAboutBox() const;
    Backdrop *openBackdrop() const;
    MainMenu *openMainMenu() const;
    ui::ExerciseFrame *openExercise() const;
    DrillWindow *openDrill() const;
    DayOutWindow *openDayOut() const;
    CommuteWindow *openCommute() const;

    // The About box opens in its start-up state until it has been closed once.
    bool aboutBoxClosedOnce() const { return m_aboutBoxClosedOnce; }
    void aboutBoxClosed() { m_aboutBoxClosedOnce = true; }

    // ui::ExerciseNavigator: the frames' ways out; also the About items of
    // the main menu.
    void goTo(ui::GoTo exercise) override;
    void backToMenu() override;
    // Closes the background window and ends the program at once.
    void end() override;
    void showAboutFromMenu() override;
    ui::Services &services() override { return m_services; }

    // The exercise windows made ahead of their opening.
    ui::WindowsAhead &windowsAhead() { return m_ahead; }

private:
    template <typename W> W *showExercise(int kind, const ui::WindowsAhead::Make &make);
    ui::WindowsAhead::Make drillMaker(DrillExercise exercise, DrillEntry entry);
    ui::WindowsAhead::Make dayOutMaker();
    ui::WindowsAhead::Make commuteMaker();
    template <typename W, typename Make> W *show(QPointer<W> &slot, Make make);
    // Every window made, until it is gone: a window that was left may still
    // wait for its deletion when the program ends.
    template <typename W> W *made(W *window);

    ui::Services &m_services;
    SeededRandom m_random;
    QPointer<Backdrop> m_backdrop;
    QPointer<MainMenu> m_mainMenu;
    QPointer<AboutBox> m_aboutBox;
    QPointer<ui::ExerciseFrame> m_exercise;
    std::vector<QPointer<QWidget>> m_windows;
    bool m_aboutBoxClosedOnce = false;
    // Last: the windows made ahead hold on to the program's members.
    ui::WindowsAhead m_ahead;
};

} // namespace rivek
