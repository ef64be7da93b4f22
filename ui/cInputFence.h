#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

// Discards the mouse and key input that was made before a moment the window names. While a
// handler holds the user-interface thread (the dealer's paced drawing) the window system queues
// the player's clicks and keys; handled afterwards they would act on whatever the table shows by
// then, so the window closes the fence at the end of such a handler.
//
// The moment is read from the X server's clock, by a round trip on a connection of the fence's
// own: it changes a property of a window of its own and takes the time stamp of the notification.
// The server stamps every input event from the same clock as it makes it, so the input made
// before the moment is exactly the input stamped no later than it, however long it waited in the
// queues. Off X (the offscreen tests) there is no such clock and the fence never closes.
class cInputFence : public QObject {
public:
    cInputFence();
    ~cInputFence() override;

    // From now on, discards the input made up to this moment.
    void closeNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class XClock;
    std::unique_ptr<XClock> clock; // opened at the first closing
    bool clockTried = false;
    std::optional<uint32_t> closedAt; // the server's time, in milliseconds
};
