// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/selectiontext.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include "platform/xcbreply.h"

#include <QByteArray>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

// Last: Xlib's macros would otherwise reach Qt's headers.
#include <X11/Xlib.h>
#endif

namespace rivek::ui {

#if QT_CONFIG(xcb)

namespace {

using Clock = std::chrono::steady_clock;
// An owner that answers gives each part of its text within milliseconds.
constexpr auto ownerSilence = std::chrono::seconds(2);
// A text that trickles in is given up on after this long in all.
constexpr auto longestTransfer = std::chrono::seconds(30);
// Far more than any box takes: what comes beyond it is not asked for.
constexpr qsizetype largestText = 16 * 1024 * 1024;
// Read in parts of this many 32-bit words.
constexpr uint32_t readWords = 256 * 1024;

xcb_connection_t *programConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The display the program's windows are on, which Qt may have been given
// by -display rather than DISPLAY.
QByteArray displayName()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display *display = x11 ? x11->display() : nullptr)
        return QByteArray(DisplayString(display));
    return qgetenv("DISPLAY");
}

// Wakes a thread that waits in poll(), from the thread that owns it.
class Wake
{
public:
    Wake()
    {
        if (::pipe(m_fds.data()) != 0)
            m_fds = {-1, -1};
    }
    ~Wake()
    {
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    Wake(const Wake &) = delete;
    Wake &operator=(const Wake &) = delete;

    void ring() const
    {
        const char byte = 0;
        if (m_fds[1] >= 0)
            while (::write(m_fds[1], &byte, 1) < 0 && errno == EINTR) {
            }
    }
    int fd() const { return m_fds[0]; }

private:
    std::array<int, 2> m_fds{};
};

// A thread that is woken and waited for when it is done with.
struct StoppableThread
{
    Wake wake;
    std::thread thread;

    StoppableThread() = default;
    StoppableThread(const StoppableThread &) = delete;
    StoppableThread &operator=(const StoppableThread &) = delete;
    ~StoppableThread()
    {
        wake.ring();
        if (thread.joinable())
            thread.join();
    }
};

// A thread that cannot be had (too many, too little memory) does nothing.
template <typename Work> bool start(StoppableThread &worker, Work &&work)
{
    try {
        worker.thread = std::thread(std::forward<Work>(work));
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

using Event = Reply<xcb_generic_event_t>;

// One connection to the X server, on the thread that talks through it.
class Talk
{
public:
    Talk(const QByteArray &display, const Wake &wake) : m_wake(wake)
    {
        int screenNumber = 0;
        m_c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
        if (xcb_connection_has_error(m_c))
            return;
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem)
            return;
        m_root = screens.data->root;
        m_ready = true;
    }
    ~Talk() { xcb_disconnect(m_c); }
    Talk(const Talk &) = delete;
    Talk &operator=(const Talk &) = delete;

    bool isReady() const { return m_ready && !xcb_connection_has_error(m_c); }
    bool isStopped() const { return m_stopped; }
    xcb_connection_t *connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

    xcb_atom_t atom(const char *name) const
    {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    }

    // The next event, or none once the deadline has passed, the connection
    // broke or the owner of the talk asked it to stop.
    Event next(Clock::time_point deadline)
    {
        xcb_flush(m_c);
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
                return Event(event);
            if (m_stopped || xcb_connection_has_error(m_c))
                return nullptr;
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return nullptr;
            std::array<pollfd, 2> fds{
                {{xcb_get_file_descriptor(m_c), POLLIN, 0}, {m_wake.fd(), POLLIN, 0}}};
            if (::poll(fds.data(), fds.size(), int(std::min<long long>(left, 1000))) < 0 &&
                errno != EINTR)
                return nullptr;
            if (fds[1].revents)
                m_stopped = true;
        }
    }

private:
    const Wake &m_wake;
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    bool m_ready = false;
    bool m_stopped = false;
};

// The conversation with a selection's owner, ICCCM's way: a request to
// convert the selection into a property of a window of our own, then the
// property read, at once or (INCR) in parts.
class SelectionAsk
{
public:
    SelectionAsk(Talk &talk, QClipboard::Mode mode) : m_talk(talk), m_c(talk.connection())
    {
        m_selection =
            mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : talk.atom("CLIPBOARD");
        m_utf8 = talk.atom("UTF8_STRING");
        m_property = talk.atom("RIVEK_PASTE");
        m_window = xcb_generate_id(m_c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, talk.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }

    QString text()
    {
        const Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_selection), nullptr));
        if (!owner || owner->owner == XCB_NONE)
            return {};
        // Most owners give UTF-8 at the first request, whatever else they
        // offer: the list of formats is only asked for where they refuse.
        xcb_atom_t target = m_utf8;
        Answer answer = ask(target);
        if (answer == Answer::Refused) {
            target = bestTextFormat();
            answer = target == XCB_NONE ? Answer::Silent : ask(target);
        }
        if (answer != Answer::Given)
            return {};
        const Property given = take();
        QByteArray bytes = given.type == m_talk.atom("INCR") ? inParts() : given.bytes;
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        if (given.type == XCB_ATOM_STRING)
            return QString::fromLatin1(bytes);
        return QString::fromUtf8(bytes);
    }

private:
    enum class Answer
    {
        Given,
        Refused,
        Silent
    };
    struct Property
    {
        xcb_atom_t type = XCB_NONE;
        QByteArray bytes;
        bool read = false;
    };

    Answer ask(xcb_atom_t target)
    {
        xcb_delete_property(m_c, m_window, m_property);
        xcb_convert_selection(m_c, m_window, m_selection, target, m_property, XCB_CURRENT_TIME);
        const auto deadline = Clock::now() + ownerSilence;
        while (const Event event = m_talk.next(deadline)) {
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto *notify =
                reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify->requestor != m_window || notify->selection != m_selection ||
                notify->target != target)
                continue;
            return notify->property == XCB_NONE ? Answer::Refused : Answer::Given;
        }
        return Answer::Silent;
    }

    // The property's whole value, deleted once read: the deletion is what
    // asks an owner for the next part of a text given in parts.
    Property take()
    {
        Property property;
        uint32_t offset = 0;
        for (;;) {
            const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                m_c,
                xcb_get_property(m_c, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                                 readWords),
                nullptr));
            if (!reply)
                return property;
            property.type = reply->type;
            const int length = xcb_get_property_value_length(reply.get());
            property.bytes.append(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                  length);
            offset += uint32_t(length) / 4;
            if (reply->bytes_after == 0 || length == 0 || property.bytes.size() >= largestText)
                break;
        }
        xcb_delete_property(m_c, m_window, m_property);
        property.read = true;
        return property;
    }

    QByteArray inParts()
    {
        QByteArray all;
        const auto started = Clock::now();
        for (;;) {
            const auto deadline = std::min(Clock::now() + ownerSilence, started + longestTransfer);
            const Event event = m_talk.next(deadline);
            if (!event)
                return {};
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (notify->window != m_window || notify->atom != m_property ||
                notify->state != XCB_PROPERTY_NEW_VALUE)
                continue;
            const Property part = take();
            if (!part.read)
                return {};
            // An empty part ends the text.
            if (part.bytes.isEmpty() || all.size() + part.bytes.size() >= largestText)
                return all + part.bytes;
            all += part.bytes;
        }
    }

    // The text format the owner offers that keeps most, of those Qt and
    // other toolkits give; none where it offers none or does not answer.
    xcb_atom_t bestTextFormat()
    {
        const xcb_atom_t targets = m_talk.atom("TARGETS");
        if (ask(targets) != Answer::Given)
            return XCB_NONE;
        const Property offered = take();
        QList<xcb_atom_t> atoms(offered.bytes.size() / qsizetype(sizeof(xcb_atom_t)));
        std::memcpy(atoms.data(), offered.bytes.constData(),
                    std::size_t(atoms.size()) * sizeof(xcb_atom_t));
        for (const char *name : {"text/plain;charset=utf-8", "STRING", "TEXT", "text/plain"}) {
            const xcb_atom_t format = m_talk.atom(name);
            if (format != XCB_NONE && atoms.contains(format))
                return format;
        }
        return XCB_NONE;
    }

    Talk &m_talk;
    xcb_connection_t *m_c;
    xcb_atom_t m_selection = XCB_NONE;
    xcb_atom_t m_utf8 = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
};

} // namespace

bool asksSelectionApart()
{
    return programConnection() != nullptr;
}

struct SelectionTextRequest::Worker : StoppableThread
{
};

SelectionTextRequest::SelectionTextRequest(QClipboard::Mode mode, QObject *parent)
    : QObject(parent), m_worker(std::make_unique<Worker>())
{
    const bool started =
        start(*m_worker, [this, worker = m_worker.get(), mode, display = displayName()] {
            QString text;
            {
                Talk talk(display, worker->wake);
                if (talk.isReady())
                    text = SelectionAsk(talk, mode).text();
                if (talk.isStopped())
                    return;
            }
            // Queued to this object: dropped with it if it goes first.
            QMetaObject::invokeMethod(
                this, [this, text] { Q_EMIT answered(text); }, Qt::QueuedConnection);
        });
    if (!started)
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT answered(QString()); }, Qt::QueuedConnection);
}

SelectionTextRequest::~SelectionTextRequest() = default;

namespace {

// Qt names the window its X clipboard asks through; it is made at the
// first question, so it is looked for until it is found.
xcb_window_t qtRequestor(Talk &talk, uint32_t idBase, uint32_t idMask)
{
    xcb_connection_t *c = talk.connection();
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, talk.root()), nullptr));
    if (!tree)
        return XCB_NONE;
    const xcb_atom_t name = talk.atom("_NET_WM_NAME");
    const QByteArray wanted("Qt Clipboard Requestor Window");
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if ((children[i] & ~idMask) != idBase)
            continue;
        const Reply<xcb_get_property_reply_t> title(xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], name, XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
            nullptr));
        if (title && QByteArray(static_cast<const char *>(xcb_get_property_value(title.get())),
                                xcb_get_property_value_length(title.get())) == wanted)
            return children[i];
    }
    return XCB_NONE;
}

} // namespace

struct QtClipboardWaitCut::Worker : StoppableThread
{
};

QtClipboardWaitCut::QtClipboardWaitCut()
{
    xcb_connection_t *program = programConnection();
    if (!program)
        return;
    const xcb_setup_t *setup = xcb_get_setup(program);
    m_worker = std::make_unique<Worker>();
    start(*m_worker, [worker = m_worker.get(), display = displayName(),
                      base = setup->resource_id_base, mask = setup->resource_id_mask] {
        Talk talk(display, worker->wake);
        const xcb_atom_t clipboard = talk.atom("CLIPBOARD");
        // Long enough for Qt's reads to begin on a busy window, short enough
        // that a stray answer later cannot matter.
        const auto end = Clock::now() + std::chrono::seconds(2);
        xcb_window_t requestor = XCB_NONE;
        while (talk.isReady() && !talk.isStopped() && Clock::now() < end) {
            if (requestor == XCB_NONE)
                requestor = qtRequestor(talk, base, mask);
            if (requestor != XCB_NONE) {
                // What an owner sends when it has nothing to give: Qt's wait
                // looks only at the window the answer is for.
                xcb_selection_notify_event_t none{};
                none.response_type = XCB_SELECTION_NOTIFY;
                none.time = XCB_CURRENT_TIME;
                none.requestor = requestor;
                none.selection = clipboard;
                none.property = XCB_NONE;
                xcb_send_event(talk.connection(), 0, requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&none));
            }
            // Every few milliseconds, until stopped; no event comes here.
            while (Event ignored = talk.next(Clock::now() + std::chrono::milliseconds(5))) {
            }
        }
    });
}

QtClipboardWaitCut::~QtClipboardWaitCut() = default;

#else

bool asksSelectionApart()
{
    return false;
}

struct SelectionTextRequest::Worker
{
};

// Not asked for where the clipboard does not wait; answered all the same.
SelectionTextRequest::SelectionTextRequest(QClipboard::Mode mode, QObject *parent) : QObject(parent)
{
    QMetaObject::invokeMethod(
        this, [this, mode] { Q_EMIT answered(QGuiApplication::clipboard()->text(mode)); },
        Qt::QueuedConnection);
}

SelectionTextRequest::~SelectionTextRequest() = default;

struct QtClipboardWaitCut::Worker
{
};

QtClipboardWaitCut::QtClipboardWaitCut() = default;
QtClipboardWaitCut::~QtClipboardWaitCut() = default;

#endif

} // namespace rivek::ui
