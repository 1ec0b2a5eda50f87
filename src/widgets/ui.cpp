// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/ui.h"

#include "shared/placement.h"
#include "widgets/eventsound.h"
#include "widgets/programwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcutEvent>
#include <QWidget>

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
    // The design names the fonts of another platform; these carry the
    // Central European letters (ő, ű) as well.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

QFont designFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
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

void setBackground(QWidget *widget, BgrColour bgr)
{
    // Only the role the widget paints its own face with: a window's colour
    // must not leak into the boxes and buttons it holds.
    QPalette p = widget->palette();
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractScrollArea *>(widget)) {
        p.setColor(QPalette::Base, colour(bgr));
    } else if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)) {
        p.setColor(QPalette::Button, colour(bgr));
        p.setColor(QPalette::Base, colour(bgr));
    } else {
        p.setColor(QPalette::Window, colour(bgr));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

void setForeground(QWidget *widget, BgrColour bgr)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour(bgr));
    p.setColor(QPalette::Text, colour(bgr));
    p.setColor(QPalette::ButtonText, colour(bgr));
    widget->setPalette(p);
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
    const QSize size = window->frameGeometry().size();
    const PlacePoint p = centredPlace(area.width(), area.height(), size.width(), size.height());
    window->move(area.left() + qRound(p.left), area.top() + qRound(p.top));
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
        box->setIconPixmap(QIcon(drawn).pixmap(QSize(32, 32), box->devicePixelRatio()));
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
