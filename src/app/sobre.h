// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

class QPushButton;

namespace rivek {

namespace ui {
class PictureBox;
}

// The About box. At program start it stands alone for a moment with an
// hourglass and opens the main menu; from a Help menu it waits for OK.
class sobre : public QWidget
{
    Q_OBJECT

public:
    explicit sobre(QWidget *parent = nullptr);
    ~sobre() override;

    QTimer &timer1() { return m_timer1; }
    QTimer &timer2() { return m_timer2; }
    QPushButton *command1() const { return m_command1; }
    ui::PictureBox *emblem() const { return m_image1; }
    // The three frames of the emblem, Image3 to Image5.
    ui::PictureBox *frame(std::size_t index) const { return m_frames.at(index); }

    // Click of the notebook icon.
    void showInformation();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void advanceEmblem();
    void replaceByMenu();

    ui::PictureBox *m_image1 = nullptr;
    std::array<ui::PictureBox *, 3> m_frames{};
    QPushButton *m_command1 = nullptr;
    QTimer m_timer1;
    QTimer m_timer2;
    bool m_informing = false;
    bool m_menuDue = false;
};

} // namespace rivek
