// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QLocale;

namespace rivek {

// Installs the interface's translation into the locale's languages, built
// into the program, and Qt's own for its standard texts where Qt has one;
// the ones an earlier call installed go first. Without a translation the
// interface stays in English. Needs the application object. True when the
// program's own translation was found.
bool loadTranslations(const QLocale &locale);

} // namespace rivek
