// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/designcolours.h"

#include "look/sharedpalettes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace rivek::ui {

namespace {

// A widget's design colours.
struct DesignColours
{
    std::optional<QColor> text;
    std::optional<QColor> back;
};

// Each window keeps the design colours of its widgets, beside them rather
// than as properties: every coloured control asks for its own and its
// parents' several times, and a property is looked up by its name among
// all of the class's.
class WindowColours : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const DesignColours *find(const QWidget *widget) const
    {
        const auto found = m_colours.constFind(widget);
        return found == m_colours.cend() ? nullptr : &*found;
    }

    DesignColours &of(QWidget *widget)
    {
        const auto found = m_colours.find(widget);
        if (found != m_colours.end())
            return *found;
        connect(widget, &QObject::destroyed, this,
                [this](QObject *gone) { m_colours.remove(gone); });
        return m_colours[widget];
    }

    PaletteStore *palettes = nullptr;

private:
    // By the QObject, which is all that is left when it is destroyed.
    QHash<const QObject *, DesignColours> m_colours;
};

WindowColours *findColours(const QWidget *window)
{
    return window->findChild<WindowColours *>(QString(), Qt::FindDirectChildrenOnly);
}

WindowColours &coloursOf(QWidget *window)
{
    if (WindowColours *found = findColours(window))
        return *found;
    return *new WindowColours(window);
}

// Worked out once for the 256 values: every coloured control of every
// window asks for several.
double channel(int value)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            table[std::size_t(v)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return linear[std::size_t(std::clamp(value, 0, 255))];
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text pulled towards its background as far as it stays legible (3:1):
// visibly greyed, never lost.
QColor greyed(const QColor &text, const QColor &back)
{
    QColor best = text;
    for (int step = 1; step <= 12; ++step) {
        const double t = step / 20.0;
        const QColor towards = mixed(text, back, t);
        if (contrast(towards, back) < 3.0)
            break;
        best = towards;
    }
    return best;
}

DesignColours storedColours(const QWidget *widget)
{
    const WindowColours *colours = findColours(widget->window());
    const DesignColours *found = colours ? colours->find(widget) : nullptr;
    return found ? *found : DesignColours{};
}

// The design colour the widget's text lies on: its own, else the nearest
// one around it in the same window.
std::optional<QColor> drawnOn(const QWidget *widget)
{
    const WindowColours *colours = findColours(widget->window());
    if (!colours)
        return std::nullopt;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const DesignColours *found = colours->find(w); found && found->back)
            return found->back;
    }
    return std::nullopt;
}

// Sets a text role for a design background. Greyed text where the widget
// is disabled: the system's own grey while the system's text suits the
// background, else the design text greyed.
void setText(QPalette &p, const QPalette &system, QPalette::ColorRole role, const QColor &text,
             const std::optional<QColor> &back)
{
    p.setColor(QPalette::Active, role, text);
    p.setColor(QPalette::Inactive, role, text);
    QColor disabled = text;
    if (back)
        disabled = contrast(system.color(QPalette::Active, role), *back) >= 4.5
                       ? system.color(QPalette::Disabled, role)
                       : greyed(text, *back);
    p.setColor(QPalette::Disabled, role, disabled);
}

bool paintsOnBase(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget);
}

bool paintsOnButton(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// The palette with the text colours that go with the widget's design
// colours, so that no system palette can draw its own text on them.
QPalette withDesignText(const QWidget *widget, QPalette p)
{
    const auto [designText, ownBack] = storedColours(widget);
    const std::optional<QColor> back = ownBack ? ownBack : drawnOn(widget);
    const QPalette system = QApplication::palette(widget);
    if (designText) {
        // All the roles a widget of any kind draws its text with.
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            setText(p, system, role, *designText, back);
    }
    if (ownBack) {
        // Black is the design's text on its (light) colours. A window sets
        // only WindowText: the boxes and buttons it holds keep the system's
        // text on the system's faces.
        const QColor text = designText.value_or(QColor(Qt::black));
        if (paintsOnBase(widget)) {
            setText(p, system, QPalette::Text, text, ownBack);
            const QColor hint = greyed(text, *ownBack);
            p.setColor(QPalette::PlaceholderText, hint);
        } else if (paintsOnButton(widget)) {
            setText(p, system, QPalette::ButtonText, text, ownBack);
            setText(p, system, QPalette::Text, text, ownBack);
        } else {
            setText(p, system, QPalette::WindowText, text, ownBack);
        }
    }
    return p;
}

void applyDesignText(QWidget *widget)
{
    widget->setPalette(withDesignText(widget, widget->palette()));
}

void shareAgain(QWidget *widget)
{
    if (PaletteStore *palettes = sharedPalettesOf(widget->window()))
        sharePalettes(*palettes, widget);
}

} // namespace

void setBackground(QWidget *widget, BgrColour bgr)
{
    // Only the role the widget paints its own face with: a window's colour
    // must not leak into the boxes and buttons it holds.
    QPalette p = widget->palette();
    if (paintsOnBase(widget)) {
        p.setColor(QPalette::Base, colour(bgr));
    } else if (paintsOnButton(widget)) {
        p.setColor(QPalette::Button, colour(bgr));
        p.setColor(QPalette::Base, colour(bgr));
    } else {
        p.setColor(QPalette::Window, colour(bgr));
        widget->setAutoFillBackground(true);
    }
    coloursOf(widget->window()).of(widget).back = colour(bgr);
    // One palette change, not two: each is passed on to every widget inside.
    widget->setPalette(withDesignText(widget, p));
    // Design text set inside it before this colour was known greys against it now.
    for (QWidget *inner : widget->findChildren<QWidget *>()) {
        if (const DesignColours inside = storedColours(inner); inside.text && !inside.back)
            applyDesignText(inner);
    }
    shareAgain(widget);
}

void setForeground(QWidget *widget, BgrColour bgr)
{
    coloursOf(widget->window()).of(widget).text = colour(bgr);
    applyDesignText(widget);
    shareAgain(widget);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

PaletteStore *sharedPalettesOf(const QWidget *window)
{
    const WindowColours *colours = findColours(window);
    return colours ? colours->palettes : nullptr;
}

void setSharedPalettes(QWidget *window, PaletteStore *palettes)
{
    coloursOf(window).palettes = palettes;
}

} // namespace rivek::ui

#include "designcolours.moc"
