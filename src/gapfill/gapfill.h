// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/picturestrip.h"
#include "gapfill/story.h"
#include "shared/gapstyle.h"
#include "shared/slips.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace rivek {

// The flow of both story windows: gaps, subjects, checking one gap at a
// time, counting and completion. It owns the run; its window draws the run
// when told and passes the learner's actions on.
class GapFill : public QObject
{
    Q_OBJECT

public:
    // Where the run stands. Next and Solution are offered while it runs;
    // Start reads "&Restart" once a run has been accomplished.
    enum class Phase
    {
        Ready,        // loaded, not started
        Running,      // started, never accomplished
        Accomplished, // every gap solved
        RunningAgain, // started again after it was accomplished: Start reopens the gaps
    };
    Q_ENUM(Phase)

    explicit GapFill(std::unique_ptr<const Story> story, QObject *parent = nullptr);

    // The learner's actions.
    void shown(); // the window came up: the first gap of the tab order takes the focus
    void chooseSubject(int subject);
    void start(); // Start or Restart
    void gapFocused(int gap);
    void next(const QString &typed); // Next, also Enter: checks the current gap's text
    void showSolution();
    void stepStripBack(); // the strip's arrows
    void stepStripOn();

    const StoryData &data() const { return m_story->data(); }
    // The window's caption, also the title of its messages.
    const QString &title() const { return m_title; }
    Phase phase() const { return m_phase; }
    bool offersAnswers() const
    {
        return m_phase == Phase::Running || m_phase == Phase::RunningAgain;
    }
    int subject() const { return m_subject; }
    int gap() const { return m_gap; } // the current gap
    int gapCount() const { return int(m_gaps.size()); }
    int solved() const { return m_solved; }
    GapKind kind(int gap) const { return m_gaps.at(std::size_t(gap)).kind; }
    bool isSolved(int gap) const { return m_gaps.at(std::size_t(gap)).solved; }
    GapLook look(int gap) const { return gapLook(kind(gap), isSolved(gap)); }
    // The gap's text as the flow last left it: at load, its base after
    // Restart, the squeezed answer after Next. What is typed in between is
    // the window's until Next.
    const QString &text(int gap) const { return m_gaps.at(std::size_t(gap)).text; }
    // What Next accepts in the current gap now: its form for the subject.
    QString target() const;
    // A fixed box's whole text, line break included: the design's until
    // Start writes the subject's texts.
    QString fixedText(int box) const;
    const PictureStrip &strip() const { return m_strip; }

Q_SIGNALS:
    // The flow gave the gap the focus (not when the learner moved it there).
    void focusMoved(int gap);
    // Next took the runs of blanks out of the gap's text.
    void answerSqueezed(int gap);
    void gapSolved(int gap);
    // The line naming the slip, when the lesson knows it, is empty otherwise.
    void answerRejected(int gap, const rivek::slips::Line &slip);
    // The answer is not refused but another form is preferred.
    void adviceGiven(const QString &advice);
    void solutionShown(const QString &solution);
    void runAccomplished();
    // Restart: every gap is open again with its base text.
    void gapsReopened();
    void subjectChanged(int subject);
    void stripMoved(int position);
    // The phase or the fixed texts changed: redraw the buttons and the story.
    void changed();

private:
    struct GapState
    {
        GapKind kind;
        bool solved = false;
        QString text;
    };

    bool isGap(int gap) const { return gap >= 0 && gap < gapCount(); }
    void acceptGap();
    void rejectGap();
    void focusNextOpenGap();
    // Moves the focus to a gap and makes it the current one.
    void giveFocus(int gap);
    // The strip follows the current gap's drawing.
    void followWithStrip();

    std::unique_ptr<const Story> m_story;
    QString m_title;
    Phase m_phase = Phase::Ready;
    int m_subject = 0;
    int m_gap = 0;
    int m_solved = 0;
    std::vector<GapState> m_gaps;
    // The subject the fixed texts name; none until the first Start.
    std::optional<int> m_fixedTextsSubject;
    PictureStrip m_strip;
};

} // namespace rivek
