// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/textaccessible.h"

#include <QString>
#include <memory>

class QLocale;
class QTranslator;

namespace rivek {

// The interface's translations, installed for as long as this object lives
// and holds them: the program's own, built into it, and Qt's for its
// standard texts where Qt has one. Without a translation the interface
// stays in English. Make it after the application object; the windows
// learn its language through their services.
class Translations : public ui::InterfaceLanguage
{
public:
    Translations();
    // Loads the locale's at once.
    explicit Translations(const QLocale &locale);
    ~Translations() override;
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Installs the translations into the locale's languages in place of
    // the ones loaded before. True when the program's own was found.
    bool load(const QLocale &locale);

    // The language of the program's own translation ("de"); empty without
    // one.
    QString interfaceLanguage() const override;

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_own;
};

} // namespace rivek
