// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/accessibility.h"

#include "controls/accentbaraccessible.h"
#include "controls/buttonaccessible.h"
#include "controls/comboboxaccessible.h"
#include "controls/picturebox.h"
#include "controls/textaccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace rivek::ui {

namespace {

const char *const roleKey = "accessibleRole";

QAccessibleInterface *ownRoles(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Asked once for each class up the hierarchy: answer for the object's own.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = widget->property(roleKey);
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (qobject_cast<PictureBox *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

// Passes every event on to the screen reader but those of windows not yet
// shown; Qt's own handling runs while ours is out of the way.
void passShownWindowsNews(QAccessibleEvent *event)
{
    if (isNewsOfUnshownWindow(event))
        return;
    tellBarFocusAsSpot(event);
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

// Orca 43 says "notification" before each one's news, but not for one in
// a status bar: there the news alone is heard. A bar of no size, never
// focused; Orca reads a status bar only on request.
QWidget *newsBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("NewsBar"));
    setAccessibleRole(bar, QAccessible::StatusBar);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setGeometry(0, 0, 0, 0);
    return bar;
}

} // namespace

bool isNewsOfUnshownWindow(const QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectDestroyed)
        return false;
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (!widget)
        return false;
    // Set once the window has been shown or hidden on purpose, never before.
    const QWidget *window = widget->window();
    return !window->isVisible() && !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A ring inside the focused control, dark outside and light inside, so it
// shows on every design colour and under a dark palette alike. Drawn after
// the control has painted itself; the control's unfocused look is untouched.
class FocusRing : public QObject
{
public:
    FocusRing() { connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || watched != m_widget)
            return false;
        // Called directly, the control's own paint passes no filter again.
        static_cast<QObject *>(m_widget)->event(event);
        QPainter p(m_widget);
        const QRect r = m_widget->rect();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        const QRegion outer = QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
        const QRegion inner =
            QRegion(r.adjusted(2, 2, -2, -2)).subtracted(QRegion(r.adjusted(3, 3, -3, -3)));
        for (const QRect &part : outer)
            p.fillRect(part, QColor(0x10, 0x10, 0x10));
        for (const QRect &part : inner)
            p.fillRect(part, Qt::white);
        return true;
    }

private:
    void follow(QWidget *, QWidget *now)
    {
        if (m_widget) {
            m_widget->removeEventFilter(this);
            m_widget->update();
        }
        QWidget *face = now ? now->findChild<QWidget *>(QString::fromLatin1(focusFaceName),
                                                        Qt::FindDirectChildrenOnly)
                            : nullptr;
        m_widget = now && !now->isWindow() ? (face ? face : now) : nullptr;
        if (m_widget) {
            m_widget->installEventFilter(this);
            m_widget->update();
        }
    }

    QPointer<QWidget> m_widget;
};

AccessibilitySupport::AccessibilitySupport() : m_ring(std::make_unique<FocusRing>())
{
    // Asked last installed first: a role set on a widget goes before its class's.
    QAccessible::installFactory(accessibleButton);
    QAccessible::installFactory(ownRoles);
    QAccessible::installFactory(accessibleAccentBar);
    QAccessible::installFactory(accessibleTextBox);
    QAccessible::installFactory(accessibleLanguageRuns);
    QAccessible::installFactory(accessibleComboBox);
    m_updates = QAccessible::installUpdateHandler(passShownWindowsNews);
}

AccessibilitySupport::~AccessibilitySupport()
{
    QAccessible::installUpdateHandler(m_updates);
    QAccessible::removeFactory(accessibleComboBox);
    QAccessible::removeFactory(accessibleLanguageRuns);
    QAccessible::removeFactory(accessibleTextBox);
    QAccessible::removeFactory(accessibleAccentBar);
    QAccessible::removeFactory(ownRoles);
    QAccessible::removeFactory(accessibleButton);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(roleKey, int(role));
}

void describeBy(QWidget *control, std::initializer_list<const QLabel *> labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text().simplified());
    control->setAccessibleDescription(texts.join(u' '));
}

Announcer::Announcer(QWidget *parent) : QWidget(newsBar(parent))
{
    setAccessibleRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Before a screen reader first asks for it: its text carries languages.
    setHungarianRuns(this, {});
    hide();
}

void Announcer::say(const QString &news, const HungarianRuns &hungarian)
{
    // A screen reader speaks a notification as it comes to show.
    hide();
    setHungarianRuns(this, hungarian);
    setAccessibleName(news);
    show();
}

QString spokenSentence(const QString &text)
{
    const QString sentence = text.trimmed();
    return sentence.isEmpty() || sentence.back().isPunct() ? sentence : sentence + u'.';
}

QString spokenGap(const QString &before, const QString &after)
{
    QStringList parts;
    for (const QString &part :
         {before.trimmed(), QCoreApplication::translate("rivek::Texts", "gap"), after.trimmed()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u' ');
}

bool isEnterKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool pressFocusedButton(QWidget *window, const QKeyEvent *event)
{
    if (!isEnterKey(event))
        return false;
    auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace rivek::ui
