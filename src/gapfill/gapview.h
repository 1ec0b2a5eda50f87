// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/gapstyle.h"
#include "shared/messageicon.h"

#include <QString>

namespace rivek {

// The buttons of a story window that its flow enables and disables.
enum class GapControl
{
    Next, // the default button while a run is on
    Solution,
};

// The three frames of the picture strip: previous, current and following picture.
enum class StripFrame
{
    Previous,
    Current,
    Following
};

inline constexpr int noPicture = -1;

// What the gap-fill flow needs of its window. Gaps and fixed boxes are named
// by their index; the window holds no rules of its own.
class GapView
{
public:
    virtual ~GapView() = default;
    virtual QString gapText(int gap) const = 0;
    virtual void setGapText(int gap, const QString &text) = 0;
    virtual GapLook gapLook(int gap) const = 0;
    virtual void setGapLook(int gap, const GapLook &look) = 0;
    // Gives the gap the focus with the caret at the end of its text.
    virtual void focusGap(int gap) = 0;
    virtual void setFixedText(int box, const QString &text) = 0;
    virtual void setEnabled(GapControl control, bool enabled) = 0;
    virtual void setDefault(GapControl control, bool isDefault) = 0;
    virtual QString startCaption() const = 0;
    virtual void setStartCaption(const QString &caption) = 0;
    virtual void setCaption(const QString &caption) = 0;
    // A strip position 0..11, or noPicture to clear the frame.
    virtual void setStripFrame(StripFrame frame, int picture) = 0;
    virtual void beep() = 0;
    virtual void message(MessageIcon icon, const QString &title, const QString &text) = 0;
};

} // namespace rivek
