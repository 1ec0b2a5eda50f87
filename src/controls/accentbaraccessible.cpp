// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/accentbaraccessible.h"

#include "controls/accentbar.h"
#include "controls/modality.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace rivek::ui {

namespace {

// Presents the accent bar to screen readers as a line of static text whose clickable letters are
// child buttons. accessibleAccentBar makes the interface for a bar, which in turn makes an
// interface for a spot when a child is first asked for. A spot holds just the bar and an index, so
// its name, place and state are read from the bar at each call, and an action ends in the bar's
// own choose(). tellBarFocusAsSpot redirects focus events, so that they agree with the state and
// focusChild() reported here.
bool isHyphen(QChar letter)
{
    return letter == u'-';
}

// One spot of the bar. It has no object of its own, so the bar's
// interface owns it through Qt's cache of interfaces.
class SpotAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SpotAccessible(AccentBar *bar, int spot) : m_bar(bar), m_spot(spot) {}

    // The index can outlive its letter: once the bar's text has only five spots, the interface for
    // index 5 turns invalid.
    bool isValid() const override { return m_bar && std::size_t(m_spot) < m_bar->spots().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return m_bar && t == QAccessible::Name ? m_bar->spotName(m_spot) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_bar)
            return {};
        const QRect spot = m_bar->spotRect(m_spot);
        // The bar works in its own coordinates, while accessibility rectangles are in screen
        // coordinates.
        return {m_bar->mapToGlobal(spot.topLeft()), spot.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_bar) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = m_bar->hasFocus() && m_bar->currentSpot() == m_spot;
        state.hotTracked = m_bar->hoveredSpot() == m_spot;
        state.invisible = !m_bar->isVisible();
        state.offscreen = state.invisible;
        state.disabled = !m_bar->isEnabled();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer and takes it for the action interface. With two base
        // classes that part has its own address, so the cast must come before the pointer loses
        // its type.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_bar)
            return {};
        // A hyphen has no capital, so it offers the press alone.
        if (isHyphen(m_bar->letterOf(m_spot, false)))
            return {pressAction()};
        return {pressAction(), insertCapitalAction()};
    }
    QString localizedActionName(const QString &name) const override
    {
        return name == insertCapitalAction()
                   ? AccentBar::tr("Insert capital")
                   : QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (!m_bar)
            return {};
        // For the letter á this gives "insert Á", while the press below gives "insert á".
        if (name == insertCapitalAction())
            return AccentBar::tr("insert %1").arg(m_bar->letterOf(m_spot, true));
        if (name == pressAction())
            return m_bar->spotName(m_spot);
        return {};
    }
    void doAction(const QString &name) override
    {
        // Only what a learner could click: a bar on screen in a window that takes input.
        if (!m_bar || !takesScreenReaderAction(m_bar) || !actionNames().contains(name))
            return;
        // After the check above only two names are left, so one that isn't the capital's is the
        // plain press. The bar may still refuse the letter, through its input gate or for want of
        // a box to type into.
        m_bar->choose(m_spot, name == insertCapitalAction());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<AccentBar> m_bar;
    int m_spot;
};

// The bar keeps the role and name of the label it was, so the hint reads
// as before, and holds its spots as children.
class AccentBarAccessible : public QAccessibleWidget
{
public:
    explicit AccentBarAccessible(AccentBar *bar) : QAccessibleWidget(bar, QAccessible::StaticText)
    {
    }
    ~AccentBarAccessible() override
    {
        // The spots have no QObject whose end would clear them from Qt's cache, so they are
        // removed by id here.
        for (const QAccessible::Id id : m_spots)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // With the keyboard in the bar, its current spot has the focus.
        if (childCount() > 0)
            state.focused = false;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the bar wins over its text.
        if (t == QAccessible::Name && bar()->accessibleName().isEmpty())
            return bar()->text();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(bar()->spots().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Filled in order, so that a place in the list is also the spot's index: asking an empty
        // list for child 3 registers 0 to 3. The list doesn't shrink with the text; childCount()
        // hides the surplus.
        while (m_spots.size() <= std::size_t(index)) {
            // Qt's cache owns the interface from here; the destructor gives it back.
            auto *spot = new SpotAccessible(bar(), int(m_spots.size()));
            m_spots.push_back(QAccessible::registerAccessibleInterface(spot));
        }
        return QAccessible::accessibleInterface(m_spots[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *spot) const override
    {
        for (std::size_t i = 0; i < m_spots.size(); ++i) {
            // Only spots already handed out by child() can match; anything else gives -1.
            if (QAccessible::accessibleInterface(m_spots[i]) == spot)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Between letters spotAt() gives -1, which child() turns into null.
        return child(bar()->spotAt(bar()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentSpot()) : nullptr;
    }

private:
    AccentBar *bar() const { return static_cast<AccentBar *>(widget()); }

    // Ids in spot order, mutable because the const child() adds to them on demand.
    mutable std::vector<QAccessible::Id> m_spots;
};

} // namespace

// The untranslated key by which doAction() knows the action; localizedActionName() supplies the
// wording shown to the user.
QString insertCapitalAction()
{
    return QStringLiteral("Insert capital");
}

void tellBarFocusAsSpot(QAccessibleEvent *event)
{
    // A child of -1 means the event is about the bar itself. One that already names a spot, as the
    // bar sends when the arrow keys move, stays as it is.
    if (event->type() != QAccessible::Focus || event->child() >= 0)
        return;
    auto *bar = qobject_cast<AccentBar *>(event->object());
    if (bar && !bar->spots().empty())
        event->setChild(bar->currentSpot());
}

QAccessibleInterface *accessibleAccentBar(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then those of its base classes; null lets it go on
    // looking.
    if (className != QLatin1String(AccentBar::staticMetaObject.className()))
        return nullptr;
    auto *bar = qobject_cast<AccentBar *>(object);
    return bar ? new AccentBarAccessible(bar) : nullptr;
}

} // namespace rivek::ui
