// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/ui.h"

#include "shared/placement.h"
#include "widgets/accessibility.h"
#include "widgets/drawings.h"
#include "widgets/eventsound.h"
#include "widgets/firstshow.h"
#include "widgets/programstyle.h"
#include "widgets/programwindow.h"
#include "widgets/sharedpalettes.h"
#include "widgets/windowframe.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

static void initPictures()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(story);
}

namespace rivek::ui {

namespace {
// The message and beep seam is process-wide on purpose: a test replaces it
// once and records every box and beep of every window it opens.
MessageHandler messageHandler;
std::function<void()> beepHandler;

// An access key presses its button at once, as Space does, instead of
// after Qt's 100 ms animation: a key typed right after it (Enter, another
// access key) then reaches a window that already knows it is being left.
class InstantAccessKeys : public QObject
{
public:
    using QObject::QObject;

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

// Counts a box as open on its window for as long as it exists.
class OpenMessage
{
public:
    explicit OpenMessage(ProgramWindow *window) : m_window(window)
    {
        if (m_window)
            m_window->messageOpened();
    }
    ~OpenMessage()
    {
        if (m_window)
            m_window->messageClosed();
    }
    OpenMessage(const OpenMessage &) = delete;
    OpenMessage &operator=(const OpenMessage &) = delete;

private:
    QPointer<ProgramWindow> m_window;
};

// Frame, caption and menu bar of a classic window, in pixels at 96 dpi.
constexpr int frameWidth = 8;
constexpr int captionHeight = 27;
constexpr int menuHeight = 19;
} // namespace

void initialise()
{
    initPictures();
    initialiseAccessibility();
    const QString keysName = QStringLiteral("instantAccessKeys");
    if (!qApp->findChild<QObject *>(keysName, Qt::FindDirectChildrenOnly)) {
        auto *keys = new InstantAccessKeys(qApp);
        keys->setObjectName(keysName);
        qApp->installEventFilter(keys);
    }
    // Owned by the application: its sound server connection, opened at the
    // first beep, lasts as long as the program.
    if (!qApp->findChild<EventSound *>(QString(), Qt::FindDirectChildrenOnly))
        new EventSound(qApp);
    prepareWindowsAtFirstShow(*qApp);
    useProgramStyle();
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

namespace {

// The design names the fonts of another platform; these stand in for them
// and carry the Central European letters (ő, ű) as well. Best first.
struct StandIns
{
    const char *design;
    std::array<const char *, 2> standIns;
};
constexpr StandIns designFamilies[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arial"}},
    {"Arial", {"Liberation Sans", nullptr}},
    {"MS Serif", {"Liberation Serif", "Times New Roman"}},
    {"Times New Roman", {"Liberation Serif", nullptr}},
};

// The family drawn for a design family: the design's own where it is
// installed, else its first installed stand-in. Chosen once, from the list
// of families Qt reads anyway: a font asked for by a name that is not
// installed costs a fontconfig fallback query each time it is loaded.
QString installedFamily(const QString &design)
{
    static const QHash<QString, QString> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        const auto isInstalled = [&](const QString &family) {
            return installed.contains(family, Qt::CaseInsensitive);
        };
        QHash<QString, QString> families;
        for (const StandIns &entry : designFamilies) {
            QString family = QString::fromLatin1(entry.design);
            if (!isInstalled(family)) {
                for (const char *standIn : entry.standIns) {
                    if (standIn && isInstalled(QString::fromLatin1(standIn))) {
                        family = QString::fromLatin1(standIn);
                        break;
                    }
                }
            }
            families.insert(QString::fromLatin1(entry.design), family);
        }
        return families;
    }();
    return chosen.value(design, design);
}

} // namespace

QFont designFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(installedFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPushButton *designButton(QWidget *parent, const char *name, const QString &caption, double points)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), points, true));
    button->setAutoDefault(false);
    return button;
}

namespace {

// A widget's design colours: the text drawn on a design colour is worked
// out from both, whichever of the two comes first.
struct DesignColours
{
    std::optional<QColor> text;
    std::optional<QColor> back;
};

// Kept by the application rather than as properties of the widgets: every
// coloured control asks for its own and its parents' several times, and a
// property is looked up by its name among all of the class's.
class DesignColourStore : public QObject
{
public:
    static constexpr const char *name = "designColours";

    explicit DesignColourStore(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(name));
    }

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

private:
    // By the QObject, which is all that is left when it is destroyed.
    QHash<const QObject *, DesignColours> m_colours;
};

DesignColourStore *designColours()
{
    static QPointer<DesignColourStore> store;
    if (!store && qApp)
        store = new DesignColourStore(qApp);
    return store;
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
    // The same few design colours come back for every control.
    static QHash<std::pair<quint64, quint64>, QColor> known;
    const std::pair<quint64, quint64> key(quint64(text.rgba64()), quint64(back.rgba64()));
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QColor best = text;
    for (int step = 1; step <= 12; ++step) {
        const double t = step / 20.0;
        const QColor towards = mixed(text, back, t);
        if (contrast(towards, back) < 3.0)
            break;
        best = towards;
    }
    known.insert(key, best);
    return best;
}

DesignColours storedColours(const QWidget *widget)
{
    const DesignColourStore *store = designColours();
    const DesignColours *found = store ? store->find(widget) : nullptr;
    return found ? *found : DesignColours{};
}

// The design colour the widget's text lies on: its own, else the nearest
// one around it in the same window.
std::optional<QColor> drawnOn(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (auto back = storedColours(w).back)
            return back;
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
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget);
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
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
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
    if (DesignColourStore *store = designColours())
        store->of(widget).back = colour(bgr);
    // One palette change, not two: each is passed on to every widget inside.
    widget->setPalette(withDesignText(widget, p));
    // Design text set inside it before this colour was known greys against it now.
    for (QWidget *inner : widget->findChildren<QWidget *>()) {
        if (const DesignColours inside = storedColours(inner); inside.text && !inside.back)
            applyDesignText(inner);
    }
    if (palettesShared(widget->window()))
        sharePalettes(widget);
}

void setForeground(QWidget *widget, BgrColour bgr)
{
    if (DesignColourStore *store = designColours())
        store->of(widget).text = colour(bgr);
    applyDesignText(widget);
    if (palettesShared(widget->window()))
        sharePalettes(widget);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

void fitClient(QMainWindow *window, int outerWidth, int outerHeight)
{
    QWidget *client = window->centralWidget();
    const QRect used = client->childrenRect();
    const int width = std::max(px(outerWidth) - frameWidth, used.right() + 1);
    const int height = std::max(px(outerHeight) - captionHeight - menuHeight, used.bottom() + 1);
    client->setFixedSize(width, height);
    window->setFixedSize(window->sizeHint());
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Qt knows a window's frame only once it is shown; centre it by the frame
    // it will get, so that it is put in its place before it is mapped.
    const QMargins frame = frameMargins(window);
    const QSize size = window->size().grownBy(frame);
    const PlacePoint p = centredPlace(area.width(), area.height(), size.width(), size.height());
    // move() places the frame as far as Qt knows it, which before the first
    // show is not at all: then it places the client area.
    const QPoint known = window->geometry().topLeft() - window->frameGeometry().topLeft();
    const QPoint outer(area.left() + qRound(p.left), area.top() + qRound(p.top));
    window->move(outer + QPoint(frame.left(), frame.top()) - known);
}

QString iconPath(int number)
{
    if (number >= 11 && number <= 18)
        return QStringLiteral(":/icons/person%1.svg").arg(number);
    if (number == 21 || number == 22)
        return QStringLiteral(":/icons/sign%1.svg").arg(number);
    return QString();
}

void message(QWidget *parent, MessageIcon icon, const QString &title, const QString &text)
{
    auto *owner = parent ? qobject_cast<ProgramWindow *>(parent->window()) : nullptr;
    if (owner && owner->isLeaving())
        return; // a window on its way out says nothing more
    const OpenMessage open(owner);
    if (messageHandler) {
        messageHandler(parent, icon, title, text);
        return;
    }
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == MessageIcon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == MessageIcon::Exclamation)
        boxIcon = QMessageBox::Warning;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // On the heap: should the box go with its parent after all, exec()
    // returns and nothing is freed twice.
    QPointer<QMessageBox> box = new QMessageBox(boxIcon, title, shown, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Drawn icons stay sharp at any scale, where the style's bitmaps blur.
    const QString drawn = icon == MessageIcon::Information   ? QStringLiteral(":/icons/information.svg")
                          : icon == MessageIcon::Exclamation ? QStringLiteral(":/icons/exclamation.svg")
                                                             : QString();
    if (!drawn.isEmpty())
        box->setIconPixmap(drawnPixmap(drawn, QSize(32, 32), box->devicePixelRatio()));
    if (auto *iconLabel = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(icon == MessageIcon::Exclamation
                                         ? QStringLiteral("Warning")
                                         : QStringLiteral("Information"));
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->exec();
    delete box.data();
}

void beep()
{
    if (beepHandler) {
        beepHandler();
        return;
    }
    if (auto *sound = qApp ? qApp->findChild<EventSound *>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr)
        sound->ring();
    else
        QApplication::beep();
}

void setMessageHandler(MessageHandler handler) { messageHandler = std::move(handler); }
void setBeepHandler(std::function<void()> handler) { beepHandler = std::move(handler); }

} // namespace rivek::ui
