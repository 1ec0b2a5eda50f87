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
    void chooseSubject(int subject);
    void start();             // Start or Restart
    void gapFocused(int gap); // the gap took the focus
    void next();              // Next, also Enter: checks the current gap
    void showSolution();

    // The window's caption, also the title of its messages; set by the load.
    const QString &title() const { return m_title; }
    int subject() const { return m_subject; }
    int gap() const { return m_gap; }
    int solved() const { return m_solved; }
    int lastGap() const { return m_lastGap; }
    const std::vector<QString> &bases() const { return m_bases; }
    const std::vector<QString> &firstPersonForms() const { return m_firstPersonForms; }
    const std::vector<QString> &secondPersonForms() const { return m_secondPersonForms; }
    const std::vector<QString> &thirdPersonForms() const { return m_thirdPersonForms; }
    const std::vector<QString> &targets() const { return m_targets; }

private:
    // The current gap's target becomes the chosen subject's form.
    void takeTargetForm();
    void acceptGap();
    void rejectGap();
    void focusNextOpenGap();
    void fillBases();
    void fillFirstPersonForms();
    void fillSecondPersonForms();
    void fillThirdPersonForms();
    void fillForms(std::vector<QString> &list, int subject);
    // Moves the focus to a gap and runs gapFocused for it.
    void giveFocus(int gap);
    int gapCount() const;
    bool isGap(int gap) const { return gap >= 0 && gap < gapCount(); }
    const std::vector<QString> &subjectForms() const;

    GapView &m_view;
    Story &m_story;

    QString m_title;
    int m_subject = 0;
    int m_gap = 0;
    int m_solved = 0;
    int m_lastGap = -1;
    std::vector<QString> m_bases;
    std::vector<QString> m_firstPersonForms;
    std::vector<QString> m_secondPersonForms;
    std::vector<QString> m_thirdPersonForms;
    std::vector<QString> m_targets;
};

} // namespace rivek
