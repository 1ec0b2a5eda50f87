# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The folders of src/, each one layer, and which folders each may include
# from. The build checks every include against these lists, and the
# README's layer table is checked against them.

# From the bottom: the shared core; the two flows side by side; the
# platform and the look side by side; the controls; the frame every window
# shares; the exercise windows; the probe, which stands apart; the
# application. Folders side by side include nothing of each other.
set(layers shared verbdrill gapfill platform look controls frame exercises probe app)

# The core: no window, no picture, no font. These include only core folders
# below them, and of Qt only Qt Core.
set(core_layers shared verbdrill gapfill)

set(may_include_shared "")
set(may_include_verbdrill "shared")
set(may_include_gapfill "shared")
set(may_include_platform "shared")
set(may_include_look "shared")
set(may_include_controls "shared;platform;look")
set(may_include_frame "shared;platform;look;controls")
set(may_include_exercises "shared;verbdrill;gapfill;platform;look;controls;frame")
set(may_include_app "shared;verbdrill;gapfill;platform;look;controls;frame;exercises;probe")
set(may_include_probe "")
