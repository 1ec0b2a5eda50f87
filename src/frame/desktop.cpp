// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/desktop.h"

#include "frame/desktopfeedback.h"
#include "look/designfont.h"
#include "look/programstyle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace rivek::ui {

// An access key presses its button at once, as Space does, instead of
// after Qt's 100 ms animation: a key typed right after it (Enter, another
// access key) then reaches a window that already knows it is being left.
class InstantAccessKeys : public QObject
{
public:
    InstantAccessKeys() { QCoreApplication::instance()->installEventFilter(this); }
    ~InstantAccessKeys() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        if (button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }
};

namespace {
Feedback &chosen(Feedback *given, std::unique_ptr<Feedback> &own)
{
    if (given)
        return *given;
    own = std::make_unique<DesktopFeedback>();
    return *own;
}
} // namespace

Desktop::Desktop(const InterfaceLanguage &language, Feedback *feedback)
    : m_services{chosen(feedback, m_ownFeedback), m_frames, language}, m_firstShow(m_palettes),
      m_accessKeys(std::make_unique<InstantAccessKeys>())
{
    useProgramStyle();
    useDesignFonts();
}

Desktop::~Desktop() = default;

} // namespace rivek::ui
