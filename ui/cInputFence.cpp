#include "cInputFence.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// A connection to the X server of the application's display, with an input-only window that
// reports changes of its properties.
class cInputFence::XClock {
public:
    static std::unique_ptr<XClock> open()
    {
        auto clock = std::unique_ptr<XClock>(new XClock);
        return clock->ready ? std::move(clock) : nullptr;
    }

    ~XClock()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // The server's time now, or nothing when the connection has failed.
    std::optional<uint32_t> now()
    {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom, XCB_ATOM_INTEGER, 32,
                            0, nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool notified = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const uint32_t time = notified
                                      ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time
                                      : 0;
            std::free(event);
            if (notified)
                return time;
        }
        return std::nullopt;
    }

private:
    XClock()
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0)
            return;

        window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, -1, -1, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &events);
        static const char name[] = "_TANVARO_INPUT_FENCE";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        if (!reply)
            return;
        atom = reply->atom;
        std::free(reply);
        ready = true;
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t atom = 0;
    bool ready = false;
};

cInputFence::cInputFence() = default;

cInputFence::~cInputFence() = default;

void cInputFence::closeNow()
{
    if (!clockTried) {
        clockTried = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            clock = XClock::open();
        if (clock)
            QCoreApplication::instance()->installEventFilter(this);
    }
    if (!clock)
        return;
    if (const auto now = clock->now())
        closedAt = now;
}

bool cInputFence::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    const auto stamp = static_cast<uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
    // An event without a time stamp was made by the program, not by the player. Input stamped in
    // the very millisecond of the closing may have been made after it, and is kept. The server's
    // clock wraps after 49 days: times compare by their signed difference.
    if (closedAt && stamp != 0 && static_cast<int32_t>(stamp - *closedAt) < 0) {
        // An accepted shortcut override keeps an access key from pressing its button too.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
