// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek {

// Sizes of the windows' designs are in twips: 15 to a pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;
constexpr int px(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct PlacePoint
{
    double left;
    double top;
};

// Where centreOnScreen puts a window: the middle of the screen. A window larger
// than the screen keeps its top-left corner on it, so its title bar stays
// within reach.
constexpr PlacePoint centredPlace(double screenWidth, double screenHeight, double width,
                                  double height)
{
    const double left = (screenWidth - width) / 2.0;
    const double top = (screenHeight - height) / 2.0;
    return {left > 0.0 ? left : 0.0, top > 0.0 ? top : 0.0};
}

} // namespace rivek
