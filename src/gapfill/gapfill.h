// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/gapview.h"

#include <QString>
#include <vector>

namespace rivek {

class Story;

// The flow of both story windows: gaps, subjects, checking one gap at a
// time, counting and completion. It knows its window only as a GapView and
// the exercise only as a Story.
class GapFill
{
public:
    GapFill(GapView &view, Story &story);

    // The window's load, less placing and keeping on top, which are the window's.
    void load();
    // The window was shown: the first gap of the tab order has the focus.
    void shown();
    void combo1Click(int entry);
    void command1Click();   // Start or Restart
    void gapFocus(int gap); // GotFocus of Text1(gap)
    void command2Click();   // Next, also Enter
    void command4Click();   // Solution

    int subject() const { return m_subject; }
    int gap() const { return m_gap; }
    int solved() const { return m_solved; }
    int lastgap() const { return m_lastgap; }
    const std::vector<QString> &bases() const { return m_bases; }
    const std::vector<QString> &forms1() const { return m_forms1; }
    const std::vector<QString> &forms2() const { return m_forms2; }
    const std::vector<QString> &forms3() const { return m_forms3; }
    const std::vector<QString> &target() const { return m_target; }

private:
    void szem();
    void Oke();
    void Hiba();
    void dodo();
    void baselista();
    void ige1lista();
    void ige2lista();
    void ige3lista();
    void fill(std::vector<QString> &list, int subject);
    // Moves the focus to a gap and runs its GotFocus.
    void giveFocus(int gap);
    int gapCount() const;
    bool isGap(int gap) const { return gap >= 0 && gap < gapCount(); }
    const std::vector<QString> &subjectForms() const;

    GapView &m_view;
    Story &m_story;

    int m_subject = 0;
    int m_gap = 0;
    int m_solved = 0;
    int m_lastgap = -1;
    std::vector<QString> m_bases;
    std::vector<QString> m_forms1;
    std::vector<QString> m_forms2;
    std::vector<QString> m_forms3;
    std::vector<QString> m_target;
};

} // namespace rivek
