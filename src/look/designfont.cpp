// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/designfont.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <array>

namespace rivek::ui {

namespace {

// The design names the fonts of another platform; these stand in for them
// and carry the Central European letters (ő, ű) as well. Best first.
struct StandIns
{
    const char *design;
    std::array<const char *, 2> standIns;
};
constexpr StandIns designFamilies[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arial"}},
    {"Arial", {"Liberation Sans", nullptr}},
    {"MS Serif", {"Liberation Serif", "Times New Roman"}},
    {"Times New Roman", {"Liberation Serif", nullptr}},
};

// The family drawn for a design family: the design's own where it is
// installed, else its first installed stand-in. Chosen once, from the list
// of families Qt reads anyway: a font asked for by a name that is not
// installed costs a fontconfig fallback query each time it is loaded.
QString installedFamily(const QString &design)
{
    static const QHash<QString, QString> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        const auto isInstalled = [&](const QString &family) {
            return installed.contains(family, Qt::CaseInsensitive);
        };
        QHash<QString, QString> families;
        for (const StandIns &entry : designFamilies) {
            QString family = QString::fromLatin1(entry.design);
            if (!isInstalled(family)) {
                for (const char *standIn : entry.standIns) {
                    if (standIn && isInstalled(QString::fromLatin1(standIn))) {
                        family = QString::fromLatin1(standIn);
                        break;
                    }
                }
            }
            families.insert(QString::fromLatin1(entry.design), family);
        }
        return families;
    }();
    return chosen.value(design, design);
}

} // namespace

QFont designFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(installedFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace rivek::ui
