// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/languageruns.h"
#include "frame/programwindow.h"
#include "shared/gapstyle.h"

#include <QString>
#include <array>

class QAction;
class QPushButton;

namespace rivek::ui {

class AccentBar;
class Announcer;
class Listening;

// The "Go to exercise:" buttons, in their order.
enum class GoTo
{
    Exercise1,
    Exercise2a,
    Exercise2b,
    Exercise3,
    Exercise4
};

// Where the frame's ways out lead. The program knows the other windows; a
// frame knows only this.
class ExerciseNavigator
{
public:
    virtual ~ExerciseNavigator() = default;
    // Opens that exercise's window; the frame then closes itself.
    virtual void goTo(GoTo exercise) = 0;
    virtual void backToMenu() = 0;
    // Ends the program, as End in the main menu does.
    virtual void end() = 0;
    virtual void showAboutFromMenu() = 0;
    // What the program hands every window it opens.
    virtual Services &services() = 0;
};

// Where the frame's controls stand in one exercise window, in twips.
struct FrameLayout
{
    struct Button
    {
        const char *name;
        const char *caption;
        int left;
        int top;
        bool enabled;
    };
    int closeLeft;
    int closeWidth;
    int headingLeft;
    int headingWidth;
    BgrColour headingColour;
    std::array<Button, 5> nav; // in the order of GoTo
    const char *charName;
    int charWidth;
    const char *hintName;
    int hintLeft;
    int hintTop;
    int hintWidth;
    bool hintOwnColours; // else the default text colour on white
    BgrColour hintText;
    BgrColour hintBack;
    double hintPoints;
    // English, marked QT_TRANSLATE_NOOP("rivek::ui::ExerciseFrame", ...)
    const char *howToFirst;
};

// What every exercise window shares: Close, the "Go to exercise:" buttons,
// Char and its key hint, On Top and the Help menu. A window places its own
// controls on client() and says only where it differs.
class ExerciseFrame : public ProgramWindow
{
    Q_OBJECT

public:
    ExerciseFrame(const FrameLayout &layout, ExerciseNavigator &navigator,
                  QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }
    QPushButton *goToButton(GoTo exercise) const
    {
        return m_goTo[static_cast<std::size_t>(exercise)];
    }
    AccentBar *keyHint() const { return m_keyHint; }
    QAction *onTopAction() const { return m_onTop; }
    Listening *listening() const { return m_listening; }

    // The menu commands and buttons of the frame.
    void closeToMenu();
    void toggleChar();
    void toggleOnTop();
    void howTo();
    // F6: from the answer box to the key hint, shown if it was not, and
    // from the key hint back to that box.
    void switchKeyHintFocus();

    // Tells a screen reader a piece of news as it comes; the runs given
    // are its Hungarian words.
    void announce(const QString &news, const HungarianRuns &hungarian = {});

    // The design's caption ("... 8. lecke: 3."), shown as it is. A screen
    // reader names the window and its message boxes at every turn: by a
    // short name, "Exercise 3".
    void setTitles(const QString &caption);
    // A right answer's sentence or phrase, heard when the learner asked for it.
    void hearRightAnswer(const QString &aloud);
    // A window made before it was asked for (frame/windowsahead.h) reads
    // again, as it comes up, what a new one would read then: whether right
    // answers are heard. (A change of the screens makes it again.)
    void catchUp();
    // What the window's first show does before it is mapped, done now: the
    // style's polish and the shared palettes. A window painted ahead is also
    // drawn once where nobody sees it, so that the letters of its fonts and
    // its pictures are ready for its first paint on screen.
    void prepareShow(bool paintAhead);

protected:
    // Sizes and centres the window and puts it on top: the end of every load.
    void finishLoad(int outerWidth, int outerHeight);
    // Opens the exercise asked for, once: the window is left with it. The
    // "1" and "2a" buttons of the verb drill window stay in it.
    virtual void navigate(GoTo exercise);
    virtual void afterHowTo() {}
    // What Listen says as the window stands (shared/aloud.h); nothing here.
    virtual QString aloudNow() const { return {}; }
    // Enter in a multi-line box presses the default button too.
    void routeEnterToDefault(QWidget *box);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressDefault();

    const FrameLayout &m_layout;
    ExerciseNavigator &m_navigator;
    QWidget *m_client = nullptr;
    std::array<QPushButton *, 5> m_goTo{};
    AccentBar *m_keyHint = nullptr;
    Announcer *m_announcer = nullptr;
    QAction *m_onTop = nullptr;
    Listening *m_listening = nullptr;
};

} // namespace rivek::ui
