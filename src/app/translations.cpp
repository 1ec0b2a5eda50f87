// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/translations.h"

#include "controls/textaccessible.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace rivek {

namespace {

// The translators this file installed, found again by name under the
// application object that owns them.
constexpr QStringView installedName = u"rivekTranslation";

// The translator installed, or null.
const QTranslator *install(QCoreApplication *app, const QLocale &locale, const QString &file,
                           const QString &folder)
{
    auto *translator = new QTranslator(app);
    translator->setObjectName(installedName.toString());
    if (!translator->load(locale, file, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

bool loadTranslations(const QLocale &locale)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    const auto installed =
        app->findChildren<QTranslator *>(installedName.toString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QTranslator *own =
        install(app, locale, QStringLiteral("rivek"), QStringLiteral(":/i18n"));
    // A screen reader reads the interface's texts in their language.
    ui::setInterfaceLanguage(own ? QLocale(own->language()).bcp47Name() : QString());
    return own != nullptr;
}

} // namespace rivek
