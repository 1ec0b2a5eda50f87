// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/readerpaste.h"

#if defined(RIVEK_WITH_DBUS)
#include "controls/textaccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QThread>

// Qt's bus library shows every call that reaches the program to these
// hooks, on the application's thread, before the call is handled. Exported
// by the library, but in no header.
extern Q_DBUS_EXPORT void qDBusAddSpyHook(void (*hook)(const QDBusMessage &));
#endif

namespace rivek::ui {

#if defined(RIVEK_WITH_DBUS)

namespace {

constexpr QStringView accessiblePath = u"/org/a11y/atspi/accessible/";

void seeCall(const QDBusMessage &call)
{
    if (call.type() != QDBusMessage::MethodCallMessage || call.member() != u"PasteText" ||
        call.interface() != u"org.a11y.atspi.EditableText" || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    const QString path = call.path();
    if (!path.startsWith(accessiblePath))
        return;
    bool isNumber = false;
    const uint id = QStringView(path).mid(accessiblePath.size()).toUInt(&isNumber);
    if (!isNumber)
        return;
    QAccessibleInterface *object = QAccessible::accessibleInterface(QAccessible::Id(id));
    if (object && object->isValid())
        pasteForReader(object, call.arguments().value(0).toInt());
}

} // namespace

void watchReaderPastes()
{
    qDBusAddSpyHook(seeCall);
}

#else

void watchReaderPastes() {}

#endif

} // namespace rivek::ui
