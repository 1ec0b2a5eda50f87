// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QTextEdit>

namespace rivek::ui {

// A multi-line box of plain text. A paste or drop whose source offers no
// format at all (the clipboard right after login, or once the program that
// copied has quit) is ignored: Qt 6.4 would read past the empty format list.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace rivek::ui
