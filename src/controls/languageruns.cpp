// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/languageruns.h"

#include "controls/readonlytext.h"
#include "controls/textaccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <algorithm>

namespace rivek::ui {

namespace {

// Keeps the Hungarian stretches of a widget's text in a dynamic property and tells them to a
// screen reader as language attributes. hungarianRunsOf() finds the stretches, setHungarianRuns()
// stores them, and the interface made by accessibleLanguageRuns() reads them back at each query.
// Store them before the widget's interface is first asked for, since Qt keeps the one it made.
const char *const runsKey = "hungarianRuns";

HungarianRuns runsOf(const QWidget *widget)
{
    HungarianRuns runs;
    // A run is stored as a point, x its start and y its end; without the property there are no
    // runs.
    for (const QVariant &run : widget->property(runsKey).toList()) {
        const QPoint p = run.toPoint();
        runs.emplace_back(p.x(), p.y());
    }
    return runs;
}

bool wholeHungarian(const QWidget *widget)
{
    // A locale inherited from the parent does not count: Qt sets this attribute only for a
    // widget's own.
    return widget->testAttribute(Qt::WA_SetLocale) && textLanguage(widget) == u"hu";
}

// A label or a notification read as it is today, by its name, with a text
// of the same words whose runs carry their languages.
class LanguageRunsInterface : public QAccessibleWidget, public ReadOnlyText
{
public:
    LanguageRunsInterface(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }

    // The run round the offset: a Hungarian one, or what lies between them.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        // The offset just past the last character is still answered.
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        if (wholeHungarian(widget())) {
            *startOffset = 0;
            *endOffset = length;
            return QStringLiteral("language:hu;");
        }
        int from = 0;
        // The walk needs runs in ascending order without overlap. With one run [4, 9) in 20
        // characters, offset 2 gives 0 to 4, offset 6 gives 4 to 9, and offset 12 gives 9 to 20.
        for (const auto &[start, end] : runsOf(widget())) {
            if (offset < start) {
                *startOffset = from;
                *endOffset = start;
                return interfaceRun();
            }
            if (offset < end) {
                *startOffset = start;
                *endOffset = end;
                return QStringLiteral("language:hu;");
            }
            from = end;
        }
        *startOffset = from;
        *endOffset = length;
        return interfaceRun();
    }

    // Runs are offsets into this name, so a label with an accessible name needs them measured
    // there.
    QString wholeText() const override { return text(QAccessible::Name); }

private:
    QString interfaceRun() const
    {
        // The interface's language, as the window knows it.
        QWidget *window = widget()->window();
        return QStringLiteral("language:%1;").arg(textLanguage(window));
    }
};

} // namespace

HungarianRuns hungarianRunsOf(const QString &text, const QStringList &pieces, int from)
{
    HungarianRuns runs;
    for (const QString &piece : pieces) {
        const QString sought = piece.trimmed();
        // An empty piece would match anywhere. In "ház = ház" the piece "ház" given twice yields
        // [0, 3) and then [6, 9).
        const int at = sought.isEmpty() ? -1 : int(text.indexOf(sought, from));
        if (at < 0)
            continue;
        runs.emplace_back(at, at + int(sought.size()));
        from = at + int(sought.size());
    }
    return runs;
}

void setHungarianRuns(QWidget *widget, const HungarianRuns &runs)
{
    QVariantList stored;
    for (const auto &[start, end] : runs)
        stored.append(QPoint(start, end));
    widget->setProperty(runsKey, stored);
}

QAccessibleInterface *accessibleLanguageRuns(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Asked once for each class up the hierarchy: answer for the object's own.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // An empty list of runs still counts: the property is there.
    const bool hasRuns = widget->property(runsKey).isValid();
    if (qobject_cast<QLabel *>(widget) && (hasRuns || wholeHungarian(widget)))
        return new LanguageRunsInterface(widget, QAccessible::StaticText);
    if (hasRuns)
        return new LanguageRunsInterface(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace rivek::ui
