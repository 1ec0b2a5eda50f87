// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/designfont.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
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
    // The system's fonts for menus, message boxes and tool tips are named
    // by the desktop ("MS Shell Dlg", "Tahoma"); where none of that name is
    // installed, as under Wine, the system's last resort is a serif. A
    // family that lands there is drawn as the design's own sans serif.
    const QString lastResort = QFontInfo(QFont(QStringLiteral("Rivek! no such family"))).family();
    for (const char *className : {static_cast<const char *>(nullptr), "QMenuBar", "QMenu",
                                  "QMessageBox", "QTipLabel", "QStatusBar", "QComboMenuItem"}) {
        QFont f = QApplication::font(className);
        const QString drawn = QFontInfo(f).family();
        if (drawn.compare(lastResort, Qt::CaseInsensitive) != 0 ||
            drawn.compare(f.family(), Qt::CaseInsensitive) == 0)
            continue;
        f.setFamily(installedFamily(designFamily::msSansSerif, f.bold()));
        f.setStyleStrategy(QFont::PreferAntialias);
        QApplication::setFont(f, className);
    }
#endif
}

} // namespace rivek::ui
