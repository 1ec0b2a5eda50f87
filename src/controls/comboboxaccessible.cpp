// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/comboboxaccessible.h"

#include "controls/modality.h"
#include "controls/readonlytext.h"
#include "controls/textaccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>

namespace rivek::ui {

namespace {

// Where the label is told by a relation, Qt names a combo box by its entry.
#ifdef Q_OS_UNIX
constexpr bool namedByEntry = true;
#else
constexpr bool namedByEntry = false;
#endif

// What Qt tells of a combo box that cannot be typed in, and its chosen
// entry as a text.
class ComboBoxInterface : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit ComboBoxInterface(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A list that opens, told open while it is.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override
    {
        QString told;
        if (t == QAccessible::Value || (t == QAccessible::Name && namedByEntry))
            told = box()->currentText();
        else if (t == QAccessible::Accelerator)
            told = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return told.isEmpty() ? QAccessibleWidget::text(t) : told;
    }

    // The list is the one child; the focus stays on the box itself.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &action) const override
    {
        // Qt's own words, from Qt's translations rather than the program's.
        static constexpr char context[] = "QComboBox";
        static constexpr char opensList[] = "Open the combo box selection popup";
        if (action == showMenuAction() || action == pressAction())
            return QCoreApplication::translate(context, opensList);
        return {};
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // Opens or closes the list; opens it only where a click could.
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else if (takesScreenReaderAction(box()))
            box()->showPopup();
    }

    QString wholeText() const override { return box()->currentText(); }

    // One run for the whole entry, the end included.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return QStringLiteral("language:%1;").arg(textLanguage(box()));
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleComboBox(const QString &className, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    // Asked once for each class up the hierarchy: answer for the object's own.
    if (!box || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // A box typed in has Qt's text field; an unmarked one stays Qt's own.
    if (box->isEditable() || !box->testAttribute(Qt::WA_SetLocale))
        return nullptr;
    return new ComboBoxInterface(box);
}

} // namespace rivek::ui
