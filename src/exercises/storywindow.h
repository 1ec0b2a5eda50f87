// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "exercises/framelines.h"
#include "frame/exerciseframe.h"
#include "gapfill/gapfill.h"
#include "gapfill/storyreading.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace rivek {

namespace ui {
class AnswerBox;
} // namespace ui

// Where the two story windows differ in their own controls, in twips.
struct StoryWindowLayout
{
    int nextLeft;
    int headingWidth;
    int headingHeight;
    int subjectLabelLeft;
    int subjectLabelTop;
    int subjectsLeft;
    int subjectsTop;
    int subjectsWidth;
    std::span<const Corner> lines; // closed round the story
};

// The frame of a story window: Close, Char, the key hint and the How-to text
// are the same in both; the heading and the navigation buttons are not.
ui::FrameLayout storyFrame(int headingLeft, const std::array<ui::FrameLayout::Button, 5> &nav);

// The design both story windows share: the gaps and fixed boxes of their
// story, the subject list, Start, Solution and Next. It draws the run of its
// flow when the flow says what happened and passes focus and clicks on; the
// rules are the flow's.
class StoryWindow : public ui::ExerciseFrame
{
    Q_OBJECT

public:
    StoryWindow(const ui::FrameLayout &frame, const StoryWindowLayout &layout,
                std::unique_ptr<const Story> story, ui::ExerciseNavigator &navigator,
                QWidget *parent = nullptr);
    ~StoryWindow() override;

    GapFill &flow() { return m_flow; }
    const GapFill &flow() const { return m_flow; }
    ui::AnswerBox *gapBox(int gap) const;
    // Null for an index the story does not use.
    QLineEdit *fixedBox(int box) const;

protected:
    // The end of the load: size, place, on top, and the first gap focused.
    void finishStoryLoad();

    bool eventFilter(QObject *watched, QEvent *event) override;
    QString aloudNow() const override;

private:
    void buildRun(const StoryWindowLayout &layout);
    void buildStory();
    void followFlow();

    // Buttons, Start's caption and the fixed texts, as the run stands.
    void drawControls();
    // The subject chosen, shown and described.
    void drawSubject(int subject);
    void drawGapText(int gap);
    void drawGapLook(int gap);
    void drawGaps();
    // True when a fixed box shows another text now.
    bool drawFixedTexts();
    // Names every gap by its place in the story as it reads now.
    void nameGaps();
    void nameGap(int gap);
    void nameGap(int gap, const QString &name);
    // "Right: " and the solved gap's phrase.
    QString rightNews(int solved) const;
    // Gives the gap the focus with the caret at the end of its text.
    void focusGap(int gap);

    // Every message box of the window: its title, the warning icon.
    void showMessage(const QString &text, const ui::HungarianRuns &hungarian = {});

    GapFill m_flow;
    std::vector<ui::AnswerBox *> m_gaps;
    std::vector<QLineEdit *> m_fixed; // by fixed box index
    std::vector<StoryPiece> m_readingOrder;
    QPushButton *m_start = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_solution = nullptr;
    QComboBox *m_subjects = nullptr; // the subject list
    // The flow's own focus moves are not the learner's.
    bool m_movingFocus = false;
    // The gap just answered right, until the gap after it takes the focus
    // and says so, and the gap whose name says it until it loses the focus.
    int m_rightGap = -1;
    int m_renamedGap = -1;
};

} // namespace rivek
