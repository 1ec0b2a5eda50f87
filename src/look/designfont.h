// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFont>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>

namespace rivek::ui {

// The design's font families, by the names the design asks for.
namespace designFamily {
inline constexpr QLatin1StringView msSansSerif("MS Sans Serif");
inline constexpr QLatin1StringView arial("Arial");
inline constexpr QLatin1StringView msSerif("MS Serif");
inline constexpr QLatin1StringView timesNewRoman("Times New Roman");
} // namespace designFamily

// A design font, e.g. designFont(designFamily::msSansSerif, 9.75, true): the design's
// family where it is installed, else the stand-in drawn for it.
QFont designFont(const QString &family, double points, bool bold = false, bool italic = false);

// What a font family offers: installed at all, drawn smoothly at any size
// (not a bitmap font of fixed sizes), with a face of its own in bold.
struct FamilyFaces
{
    bool installed = false;
    bool scalable = false;
    bool bold = false;
};
using FamilyLookup = std::function<FamilyFaces(const QString &family)>;

// The family drawn for a design family, bold or not: the design's own where
// it draws what is asked, else the first stand-in that does, else the
// design's own all the same. Bitmap fonts (the design's own on Windows) and
// families whose bold is only smeared by the system (Wine's) do not count.
QString chooseFamily(const QString &design, bool bold, const FamilyLookup &lookup);

// The stand-ins for a design family, best first.
QStringList standIns(const QString &design);

// Makes the fonts built into the program known (the Liberation fonts, where
// the build carries them), and gives the menus, message boxes and other
// controls without a design font of their own a family that the system
// really has: a Windows desktop's own font names can be missing under Wine.
void useDesignFonts();

} // namespace rivek::ui
