// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/buttonaccessible.h"

#include "controls/modality.h"
#include "controls/picturebutton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace rivek::ui {

namespace {

// Presents a QAbstractButton to assistive technology, reading role, state, name and shortcut from
// the button at each call, so that nothing has to be kept in step with it. The one thing stored is
// whether the button is a PictureButton, whose children are then hidden. accessibleButton() makes
// one for each button Qt asks about. Actions pass through takesScreenReaderAction(), both when
// they are requested and again when the queued click runs.
class ButtonInterface : public QAccessibleWidget
{
public:
    explicit ButtonInterface(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button),
          m_hollow(qobject_cast<PictureButton *>(button) != nullptr)
    {
    }

    QAccessible::Role role() const override
    {
        const QAbstractButton *b = button();
        // The menu is tested first, so a push button with a menu is a ButtonMenu even when it is
        // checkable.
        if (const auto *push = qobject_cast<const QPushButton *>(b); push && push->menu())
            return QAccessible::ButtonMenu;
        if (b->isCheckable())
            return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        // A partly checked box also counts as checked in isChecked(), so this flag is what tells
        // the two apart.
        if (const auto *box = qobject_cast<const QCheckBox *>(b))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        s.pressed = b->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(b)) {
            s.defaultButton = push->isDefault();
            s.hasPopup = push->menu() != nullptr;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString told;
        // An accessible name set on the widget wins over the caption. In the caption, an ampersand
        // not followed by another is dropped: "&Save" becomes "Save", and "A && B" becomes "A &
        // B". Whatever is still empty falls through to Qt's own text.
        if (t == QAccessible::Name) {
            told = widget()->accessibleName();
            if (told.isEmpty())
                told =
                    QString(button()->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        } else if (t == QAccessible::Accelerator) {
            told = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return told.isEmpty() ? QAccessibleWidget::text(t) : told;
    }

    // The four child methods must agree: a hollow button counts no children, so it also returns
    // none by index or position and finds no index for one.
    int childCount() const override { return m_hollow ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        return m_hollow ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_hollow ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return m_hollow ? nullptr : QAccessibleWidget::childAt(x, y);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (takesScreenReaderAction(widget()))
            names.append(role() == QAccessible::Button ? pressAction() : toggleAction());
        names.append(QAccessibleWidget::actionNames());
        return names;
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // A caption such as "&Save" gives Alt+S, reported for press and toggle alike; without a
        // mnemonic Qt's own bindings are returned.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
        if ((action == pressAction() || action == toggleAction()) && !mnemonic.isEmpty())
            return {mnemonic.toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString &action) override
    {
        if (!takesScreenReaderAction(widget()))
            return;
        if (action == pressAction() || action == toggleAction() || action == showMenuAction()) {
            // Asked again when it comes: the window may have been left or a
            // box opened in the meantime.
            QAbstractButton *b = button();
            // Queued, so this call returns before the button is pressed. With the button as
            // context object, Qt drops the call if the button is destroyed first, and the captured
            // pointer is never used after that.
            QMetaObject::invokeMethod(
                b,
                [b] {
                    if (takesScreenReaderAction(b))
                        b->animateClick();
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    bool m_hollow; // a picture button: its picture is no child of its own
};

} // namespace

// The cast decides, not a list of names, so subclasses of QAbstractButton are covered too. A null
// result lets Qt go on to its other factories; an interface returned here passes into Qt's
// ownership.
QAccessibleInterface *accessibleButton(const QString &className, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    // Asked once for each class up the hierarchy: answer for the object's own.
    if (!button || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new ButtonInterface(button);
}

} // namespace rivek::ui
