// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/designfont.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <array>

namespace rivek::ui {

namespace {

// The design names the fonts of another platform; these stand in for them
// and carry the Central European letters (ő, ű) as well. Best first: the
// Liberation fonts, which a Linux desktop has and the Windows build carries,
// draw alike on both; Windows' own follow, for a build without them.
struct StandIns
{
    QLatin1StringView design;
    std::array<const char *, 4> standIns;
};
constexpr StandIns designFamilies[] = {
    {designFamily::msSansSerif, {"Liberation Sans", "Arial", "Tahoma", "Microsoft Sans Serif"}},
    {designFamily::arial, {"Liberation Sans", "Tahoma", "Microsoft Sans Serif", nullptr}},
    {designFamily::msSerif, {"Liberation Serif", "Times New Roman", nullptr, nullptr}},
    {designFamily::timesNewRoman, {"Liberation Serif", nullptr, nullptr, nullptr}},
};

#ifdef Q_OS_WIN
// A Linux desktop's default font, which the Windows build carries.
constexpr const char *desktopSans = "DejaVu Sans";
constexpr double desktopPoints = 9;
#endif

// The fonts built into the program (resources/fonts), known to Qt once.
void registerBuiltInFonts()
{
    static const bool registered = [] {
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    Q_UNUSED(registered);
}

FamilyFaces facesOf(const QStringList &installed, const QString &family)
{
    FamilyFaces faces;
    if (!installed.contains(family, Qt::CaseInsensitive))
        return faces;
    // Windows lists a name the system maps to another font ("MS Shell Dlg")
    // as a family without faces.
    const QStringList styles = QFontDatabase::styles(family);
    faces.installed = !styles.isEmpty();
    faces.scalable = faces.installed && QFontDatabase::isSmoothlyScalable(family);
    faces.bold = std::any_of(styles.cbegin(), styles.cend(), [&](const QString &style) {
        return QFontDatabase::bold(family, style);
    });
    return faces;
}

// The family drawn for a design family, chosen once for each design family
// and weight, from the list of families Qt reads anyway: a font asked for by
// a name that is not installed costs a fontconfig fallback query each time
// it is loaded.
QString installedFamily(const QString &design, bool bold)
{
    static const QHash<QString, QString> chosen = [] {
        registerBuiltInFonts();
        const QStringList installed = QFontDatabase::families();
        const FamilyLookup lookup = [&](const QString &family) {
            return facesOf(installed, family);
        };
        QHash<QString, QString> families;
        for (const StandIns &entry : designFamilies) {
            const QString design = entry.design;
            for (const bool weight : {false, true})
                families.insert(design + QLatin1Char(weight ? 'b' : 'r'),
                                chooseFamily(design, weight, lookup));
        }
        return families;
    }();
    return chosen.value(design + QLatin1Char(bold ? 'b' : 'r'), design);
}

} // namespace

QStringList standIns(const QString &design)
{
    QStringList list;
    for (const StandIns &entry : designFamilies) {
        if (design.compare(entry.design, Qt::CaseInsensitive) != 0)
            continue;
        for (const char *standIn : entry.standIns) {
            if (standIn)
                list.append(QString::fromLatin1(standIn));
        }
    }
    return list;
}

QString chooseFamily(const QString &design, bool bold, const FamilyLookup &lookup)
{
    const auto draws = [&](const QString &family) {
        const FamilyFaces faces = lookup(family);
        return faces.installed && faces.scalable && (faces.bold || !bold);
    };
    if (draws(design))
        return design;
    const QStringList candidates = standIns(design);
    for (const QString &family : candidates) {
        if (draws(family))
            return family;
    }
    // A stand-in that is there at least, in a bold the system makes up.
    for (const QString &family : candidates) {
        if (lookup(family).installed)
            return family;
    }
    return design;
}

QFont designFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(installedFamily(family, bold));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void useDesignFonts()
{
    registerBuiltInFonts();
#ifdef Q_OS_WIN
    // Menus, message boxes and tool tips in the font a Linux desktop gives
    // them (its sans serif, DejaVu Sans, at 9 points), which the program
    // carries, rather than Windows' own: a box is as large as on Linux and
    // holds its title. Set for the whole application, it replaces the
    // system's fonts for each kind of widget; a design font is set on its
    // own widget and stays.
    const QString desktopFamily = QFontDatabase::families().contains(QLatin1String(desktopSans))
                                      ? QString::fromLatin1(desktopSans)
                                      : installedFamily(designFamily::msSansSerif, false);
    QFont desktop(desktopFamily);
    desktop.setPointSizeF(desktopPoints);
    desktop.setStyleStrategy(QFont::PreferAntialias);
    // Hinted only upright, as Debian's fontconfig hints: fully hinted, the
    // letters are set wider and a message box's lines break elsewhere.
    desktop.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(desktop);
#endif
}

} // namespace rivek::ui
