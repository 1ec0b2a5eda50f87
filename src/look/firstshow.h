// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QObject>

namespace rivek::ui {

class PaletteStore;

// While it exists, what a window's first paint needs is made ready when the
// window is first shown, before it is mapped: its palettes are shared (see
// sharedpalettes.h) and the fonts of the texts it shows are loaded, so the
// window is not on screen and blank while fonts load inside its paint.
// Watches every window of the application, message boxes included.
class FirstShowPreparation : public QObject
{
public:
    explicit FirstShowPreparation(PaletteStore &palettes, QObject *parent = nullptr);
    ~FirstShowPreparation() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PaletteStore &m_palettes;
};

} // namespace rivek::ui
