// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// One focused line edit in a window: the fewest wake-ups a Qt window with a
// blinking caret can have. Enter opens a second such window, Escape closes
// it again: the least a program can do to open a window.
#include "probe/windowprobe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class SecondWindowOnEnter : public QObject
{
public:
    explicit SecondWindowOnEnter(QLineEdit *first) : QObject(first), m_first(first) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_first && key == Qt::Key_Return && !m_second) {
            m_second = new QLineEdit;
            m_second->setAttribute(Qt::WA_DeleteOnClose);
            m_second->setWindowTitle(QStringLiteral("second window"));
            m_second->installEventFilter(this);
            m_second->show();
            m_second->activateWindow();
            return true;
        }
        if (watched == m_second && key == Qt::Key_Escape) {
            m_second->close();
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_first;
    QPointer<QLineEdit> m_second;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    rivek::ui::installWindowProbe(app);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("bare window"));
    edit.installEventFilter(new SecondWindowOnEnter(&edit));
    edit.show();
    edit.setFocus();
    return QApplication::exec();
}
