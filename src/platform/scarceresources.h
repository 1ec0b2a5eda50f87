// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek::ui {

// What the program has to be able to get at its start, so that it never
// runs out of it later with a window open: a window system that cannot
// open a descriptor, and Qt's painting waiting on a thread that could not
// start, freeze for good instead of failing.

// Descriptors the program holds open at once at the most, with room to
// spare: the window system's connection, the buses, the sound server, the
// plug-ins, fonts and pictures as they are read.
inline constexpr int filesNeeded = 32;
// Threads the program and its libraries may run at once, with room to
// spare: the painting thread, the window system's and the buses' readers,
// the sound worker and the sound server's own.
inline constexpr int threadsNeeded = 8;

// Whether this many more files can be open at once. A lower soft limit is
// first raised towards the usual 1024, as far as the hard limit lets it.
bool canOpenFiles(int count);

// Whether this many threads can run at once; they are ended again.
bool canRunThreads(int count);

// Starts the thread Qt shares large fills out to, and keeps it for the
// whole run: Qt's painting waits for good on a thread that fails to start,
// so none is started once windows are open and memory may be short. False
// when it did not start.
bool keepPaintThread();

} // namespace rivek::ui
