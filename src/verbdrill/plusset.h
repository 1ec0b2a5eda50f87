// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QStringView>
#include <array>

// Exercise 1 Plus: for each of the 72 frames the verbs it may ask for and its
// prefix; the personal suffixes and the irregular stems.
namespace rivek::plusset {

struct VerbChoice
{
    // Number of verbs; with more than one, the verb is drawn anew each time the frame comes.
    int count;
    std::array<QStringView, 5> verbs;
};

// The verbs of frame `item` (0..71).
const VerbChoice &verbsOf(int item);
// The verbal prefix of frame `item` (0..71).
QStringView prefixOf(int item);

// Personal suffix for a verb in its dictionary form and a person 1..6;
// false when the verb has no suffix row or the person is out of range.
bool suffixFor(QStringView verb, int person, QStringView &suffix);
// The stem of a verb for a person: the verb itself unless it is irregular there.
QStringView stemFor(QStringView verb, int person);

} // namespace rivek::plusset
