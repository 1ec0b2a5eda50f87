// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

namespace rivek::ui {

class ExerciseFrame;

// Exercise windows made while the program waits, at most one of each kind,
// so that opening one only shows it: making a story window costs as much as
// painting it. A window made ahead has never been shown and took no input,
// so it opens exactly as a new one would; what it read from the rest of the
// program when it was made it reads again as it comes up
// (ExerciseFrame::catchUp), and one made before the desktop's colours, fonts
// or screens changed is made again.
class WindowsAhead : public QObject
{
public:
    using Make = std::function<ExerciseFrame *()>;

    // How long the program waits, with no key pressed or button clicked,
    // before it makes one.
    static constexpr int waitMs = 400;

    explicit WindowsAhead(QObject *parent = nullptr);
    // The windows not taken go with it.
    ~WindowsAhead() override;
    WindowsAhead(const WindowsAhead &) = delete;
    WindowsAhead &operator=(const WindowsAhead &) = delete;

    // A window of that kind, made by `make` once the program has waited,
    // unless one is ready.
    void makeLater(int kind, Make make);
    // The window of that kind made ahead, now the caller's; null when none is.
    ExerciseFrame *take(int kind);
    // Makes every window asked for now (tests, and a learner faster than the wait).
    void makeNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeOne();
    // The windows ready are made again, in what the desktop is now.
    void makeAllAgain();

    QTimer m_wait;
    std::map<int, Make> m_makers;
    std::set<int> m_wanted;
    std::set<int> m_paintedAhead;
    std::map<int, QPointer<ExerciseFrame>> m_ready;
};

} // namespace rivek::ui
