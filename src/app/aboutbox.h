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
class PictureButton;
} // namespace ui

class Program;

// The About box. At program start it stands alone for a moment with an
// hourglass and opens the main menu; from a Help menu it waits for OK.
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(Program &program, QWidget *parent = nullptr);

    QTimer &handOverTimer() { return m_handOverTimer; }
    QTimer &emblemTimer() { return m_emblemTimer; }
    QPushButton *okButton() const { return m_ok; }
    ui::PictureBox *emblem() const { return m_emblem; }
    // The three frames of the emblem, hidden, that it takes its pictures from.
    ui::PictureBox *frame(std::size_t index) const { return m_emblemFrames.at(index); }

    ui::PictureButton *notebook() const { return m_notebook; }

    // Press of the notebook icon.
    void showInformation();
    // The box as the Help menu opens it: no hand-over to the main menu; it
    // waits for OK, which has the focus.
    void waitForOk();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Neither OK nor the notebook acts while a message box is open: a
    // screen reader can press them under it, where a click cannot.
    bool acceptsInput() const;
    void build();
    void advanceEmblem();
    void replaceByMenu();

    ui::PictureBox *m_emblem = nullptr;
    ui::PictureButton *m_notebook = nullptr;
    std::array<ui::PictureBox *, 3> m_emblemFrames{};
    QPushButton *m_ok = nullptr;
    QTimer m_handOverTimer;
    QTimer m_emblemTimer;
    Program &m_program;
    bool m_informing = false;
    bool m_menuDue = false;
};

} // namespace rivek
