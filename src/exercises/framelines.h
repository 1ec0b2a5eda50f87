// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QPolygon>
#include <QWidget>
#include <span>

namespace rivek {

// A corner of the story frame, in twips.
struct Corner
{
    int x;
    int y;
};

// The closed line, three pixels wide, that frames a story. It lies under the
// boxes and lets every click through.
class FrameLines : public QWidget
{
public:
    FrameLines(std::span<const Corner> corners, QWidget *parent);

    QPolygon corners() const { return m_corners; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPolygon m_corners; // in pixels
};

} // namespace rivek
