// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek {

// Sizes of the windows' designs are in twips: 15 to a pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;
constexpr int px(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

struct PlacePoint
{
    double left;
    double top;
};

// Where centreform puts a window: the middle of the screen, not clamped, so
// a window larger than the screen gets a negative left or top.
constexpr PlacePoint centredPlace(double screenWidth, double screenHeight, double width,
                                  double height)
{
    return {(screenWidth - width) / 2.0, (screenHeight - height) / 2.0};
}

} // namespace rivek
