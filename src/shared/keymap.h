// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <array>

// A US keyboard has no keys for the Hungarian accented letters, so nine
// punctuation and digit keys and their shifted forms stand in for them.
namespace rivek {

struct KeyPair
{
    char16_t typed;
    char16_t letter;
};

inline constexpr std::array<KeyPair, 18> keymap{{
    {u'\'', u'á'},
    {u';', u'é'},
    {u'`', u'í'},
    {u'=', u'ó'},
    {u'0', u'ö'},
    {u'[', u'ő'},
    {u']', u'ú'},
    {u'-', u'ü'},
    {u'\\', u'ű'},
    {u'"', u'Á'},
    {u':', u'É'},
    {u'~', u'Í'},
    {u'+', u'Ó'},
    {u')', u'Ö'},
    {u'{', u'Ő'},
    {u'}', u'Ú'},
    {u'_', u'Ü'},
    {u'|', u'Ű'},
}};

// Replaces a typed character by its letter; any other code is left alone.
constexpr void mapTypedKey(char16_t &code)
{
    for (const KeyPair &pair : keymap) {
        if (pair.typed == code) {
            code = pair.letter;
            return;
        }
    }
}

// The key-hint caption of the exercise windows.
QString keyHintText();
// The How-to message of the main menu.
QString keyHowToText();

} // namespace rivek
