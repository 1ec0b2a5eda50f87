// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rivek {

namespace {

// The translator installed, or null.
std::unique_ptr<QTranslator> install(const QLocale &locale, const QString &file,
                                     const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, file, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

Translations::Translations() = default;

Translations::Translations(const QLocale &locale)
{
    load(locale);
}

Translations::~Translations() = default;

bool Translations::load(const QLocale &locale)
{
    // A translator leaves the application object as it goes.
    m_own.reset();
    m_qt.reset();
    if (!QCoreApplication::instance())
        return false;
    // Installed last, the program's own is asked first.
    m_qt = install(locale, QStringLiteral("qtbase"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_own = install(locale, QStringLiteral("rivek"), QStringLiteral(":/i18n"));
    return m_own != nullptr;
}

QString Translations::interfaceLanguage() const
{
    return m_own ? QLocale(m_own->language()).bcp47Name() : QString();
}

} // namespace rivek
