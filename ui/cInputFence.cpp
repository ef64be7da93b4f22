#include "cInputFence.h"

#include <QCoreApplication>
#include <QInputEvent>

#include <chrono>

namespace {

int64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool isPlayersInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

cInputFence::cInputFence(SteadyClock clock)
    : steadyNow(clock ? std::move(clock) : SteadyClock(steadyMilliseconds))
{
    QCoreApplication::instance()->installEventFilter(this);
}

cInputFence::~cInputFence() = default;

void cInputFence::closeNow()
{
    // No input seen yet: nothing can have been queued behind the handler's own start.
    if (!lastStamp)
        return;
    closedAt = static_cast<uint32_t>(*lastStamp + static_cast<uint32_t>(steadyNow() - lastArrival));
}

bool cInputFence::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPlayersInput(event->type()))
        return QObject::eventFilter(watched, event);
    const auto stamp = static_cast<uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
    // An event without a time stamp was made by the program, not by the player.
    if (stamp == 0)
        return QObject::eventFilter(watched, event);
    // Input stamped in the very millisecond of the closing may have been made after it, and is
    // kept. The window system's clock is 32 bits of milliseconds and wraps after 49 days: times
    // compare by their signed difference.
    if (closedAt && static_cast<int32_t>(stamp - *closedAt) < 0) {
        // A move is not dropped, only not counted: it acts on nothing but the pointer's look.
        if (event->type() == QEvent::MouseMove)
            return QObject::eventFilter(watched, event);
        // An accepted shortcut override keeps an access key from pressing its button too.
        event->accept();
        return true;
    }
    // One event reaches the filter again on its way up to the parents: counted once.
    if (stamp != lastStamp) {
        lastStamp = stamp;
        lastArrival = steadyNow();
    }
    return QObject::eventFilter(watched, event);
}
