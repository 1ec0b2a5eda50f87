// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

#include <array>

namespace rivek {

// The three frames of the picture strip: previous, current and following picture.
enum class StripFrame
{
    Previous,
    Current,
    Following
};

// Where a story's strip of drawings stands: the middle frame shows
// position(), the side frames its neighbours. A gap's focus moves it to the
// gap's drawing; the arrows keep a position of their own, arrowPosition(),
// and step from there.
class PictureStrip
{
public:
    explicit PictureStrip(int pictures) : m_pictures(pictures) {}

    bool hasPictures() const { return m_pictures > 0; }
    int position() const { return m_position; }
    int arrowPosition() const { return m_arrowPosition; }
    // The drawings of the three frames, in StripFrame order; noPicture past
    // either end.
    std::array<int, 3> frames() const
    {
        return {m_position >= 1 ? m_position - 1 : noPicture, m_position,
                m_position + 1 < m_pictures ? m_position + 1 : noPicture};
    }

    // Shows the drawing at `picture`. False, and nothing moves, for a
    // position the strip does not have.
    bool follow(int picture)
    {
        if (picture < 0 || picture >= m_pictures)
            return false;
        m_position = picture;
        return true;
    }
    // The arrows: one step from the arrows' own position, none past either end.
    void stepBack()
    {
        if (m_arrowPosition > 0)
            --m_arrowPosition;
        m_position = m_arrowPosition;
    }
    void stepOn()
    {
        if (m_arrowPosition < m_pictures - 1)
            ++m_arrowPosition;
        m_position = m_arrowPosition;
    }

private:
    int m_pictures;
    int m_position = 0;
    int m_arrowPosition = 0;
};

} // namespace rivek
