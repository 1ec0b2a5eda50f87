// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QProxyStyle>

namespace rivek::ui {

// The style the desktop chose, drawing everything as it does, except that
// the icon of a menu bar's overflow button is read only when the button is
// drawn. Qt reads that icon's PNG whenever a menu bar is made, and reading
// an image file loads every image-format plug-in installed; no menu bar of
// the program is ever too narrow for its menus. A message box is given no
// standard icons, as the program sets its own pictures on it. A list box's
// face is one flat colour, as the design draws it, where styles draw a
// button. On Windows, a message box's button is as tall as on Linux.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ProgramStyle(QStyle *style = nullptr);
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Puts the program's style over the application's present one.
void useProgramStyle();

} // namespace rivek::ui
