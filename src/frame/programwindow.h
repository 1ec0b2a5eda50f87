// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/languageruns.h"
#include "controls/modality.h"
#include "controls/textaccessible.h"
#include "frame/services.h"
#include "shared/messageicon.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMetaObject>
#include <type_traits>
#include <utility>

namespace rivek::ui {

// A main window of the program that knows when it is being left. Keys and
// clicks still queued for it after its close (a fast learner's next key
// arrives before the window manager has focused the next window) find
// nothing to press, and it opens no message any more. It is deleted only
// once no message box of its own is open, so a box never loses its parent
// inside its own event loop.
class ProgramWindow : public QMainWindow, public InterfaceLanguage
{
    Q_OBJECT

public:
    explicit ProgramWindow(Services &services, QWidget *parent = nullptr);

    Services &services() const { return m_services; }

    // The language of the window's own texts, as its services know it: a
    // screen reader reads its boxes in it, unless they are Hungarian.
    QString interfaceLanguage() const override { return m_services.language.interfaceLanguage(); }

    // A message box of this window, unless it is being left; the window
    // takes no input while it is open.
    void message(MessageIcon icon, const QString &title, const QString &text,
                 const HungarianRuns &hungarian = {});
    void beep();

    // False from the close on, while a message box of this window is open,
    // and while a modal box of any window blocks it.
    bool acceptsInput() const
    {
        return !m_leaving && m_openMessages == 0 && !isBlockedByModal(this);
    }
    bool isLeaving() const { return m_leaving; }

    // A handler for a signal that does nothing while the window takes no
    // input, whether the press came by a click, a key or a screen reader's
    // action. The signal's arguments are passed on where the step takes them.
    template <typename Step> auto guarded(Step step)
    {
        return [this, step](auto &&...args) {
            if (!acceptsInput())
                return;
            if constexpr (std::is_invocable_v<Step, decltype(args)...>)
                step(std::forward<decltype(args)>(args)...);
            else
                step();
        };
    }

    // The same, with the step run once the event that brought the signal
    // has been handled: a modal box it opens never holds a screen reader's
    // request in its event loop. The window is asked again then.
    template <typename Step> auto guardedLater(Step step)
    {
        return [this, step] {
            if (!acceptsInput())
                return;
            QMetaObject::invokeMethod(
                this,
                [this, step] {
                    if (acceptsInput())
                        step();
                },
                Qt::QueuedConnection);
        };
    }

protected:
    // A command of the window that only a standard key of the desktop gives
    // (none where the platform has none), named for the tests.
    QAction *addStandardKey(QKeySequence::StandardKey key, const QString &name);

    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void messageClosed();
    void deleteWhenFree();

    Services &m_services;
    int m_openMessages = 0;
    bool m_leaving = false;
};

} // namespace rivek::ui
