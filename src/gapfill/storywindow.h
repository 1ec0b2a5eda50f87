// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/framelines.h"
#include "gapfill/gapfill.h"
#include "gapfill/gapview.h"
#include "gapfill/storyreading.h"
#include "frame/exerciseframe.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rivek {

class Story;

namespace ui {
class AnswerBox;
class PictureBox;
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
// story, the subject list, Start, Solution and Next. It shows what the flow
// asks for and passes focus and clicks on; the rules are the flow's.
class StoryWindow : public ui::ExerciseFrame, public GapView
{
    Q_OBJECT

public:
    StoryWindow(const ui::FrameLayout &frame, const StoryWindowLayout &layout,
                std::unique_ptr<Story> story, ui::ExerciseNavigator &navigator,
                QWidget *parent = nullptr);
    ~StoryWindow() override;

    GapFill &flow() { return m_flow; }
    ui::AnswerBox *gapBox(int gap) const;
    // Null for an index the story does not use.
    QLineEdit *fixedBox(int box) const;
    // A frame of the picture strip; null in a window without one.
    ui::PictureBox *stripFrame(StripFrame frame) const { return m_frames[std::size_t(frame)]; }
    // The whole text of a fixed box, with the line break it does not show.
    QString fixedText(int box) const;

    // GapView
    QString gapText(int gap) const override;
    void setGapText(int gap, const QString &text) override;
    GapLook gapLook(int gap) const override;
    void setGapLook(int gap, const GapLook &look) override;
    void focusGap(int gap) override;
    void setFixedText(int box, const QString &text) override;
    void setEnabled(GapControl control, bool enabled) override;
    void setDefault(GapControl control, bool isDefault) override;
    QString startCaption() const override;
    void setStartCaption(const QString &caption) override;
    void setCaption(const QString &caption) override;
    void setStripFrame(StripFrame frame, int picture) override;
    void beep() override;
    void message(MessageIcon icon, const QString &title, const QString &text) override;

protected:
    Story &story() { return *m_story; }
    void setStripFrames(ui::PictureBox *left, ui::PictureBox *middle, ui::PictureBox *right);
    // The end of the load: size, place, on top, and the first gap focused.
    void finishStoryLoad();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRun(const StoryWindowLayout &layout);
    void buildStory();
    QPushButton *button(GapControl control) const;
    // Names every gap by its place in the story as it reads now.
    void nameGaps();

    std::unique_ptr<Story> m_story;
    GapFill m_flow;
    std::vector<ui::AnswerBox *> m_gaps;
    std::vector<QLineEdit *> m_fixed; // by fixed box index
    std::vector<StoryPiece> m_readingOrder;
    std::array<ui::PictureBox *, 3> m_frames{};
    QPushButton *m_start = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_solution = nullptr;
    QComboBox *m_subjects = nullptr; // the subject list
    // The flow runs a gap's focus itself when it moves the focus.
    bool m_movingFocus = false;
};

} // namespace rivek
