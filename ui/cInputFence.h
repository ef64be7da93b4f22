#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

// Discards the mouse and key input that was made before a moment the window names. While a
// handler holds the user-interface thread (the dealer's paced drawing) the window system queues
// the player's clicks and keys; handled afterwards they would act on whatever the table shows by
// then, so the window closes the fence at the end of such a handler.
//
// The window system stamps every input event with the moment it was made, in milliseconds of a
// clock of its own (the X server's, the Wayland compositor's) whose zero point the program does
// not know. So the fence keeps its moment on that clock: it remembers the stamp of the latest
// input it let through and when, on the program's steady clock, that input arrived; the closing
// moment is that stamp plus the steady time since. The input that started the handler is that
// latest input, and only its trip through the queues (a frame or less, as no handler was holding
// the thread then) goes uncounted: input made in that last sliver of the drawing is kept.
// Comparing the stamps with each other needs no window-system library and works on every
// platform Qt runs on.
class cInputFence : public QObject {
public:
    // Milliseconds of a steady clock; the tests pass one they move by hand.
    using SteadyClock = std::function<int64_t()>;

    // Watches the application's input from now on.
    explicit cInputFence(SteadyClock clock = {});
    ~cInputFence() override;

    // From now on, discards the input made up to this moment.
    void closeNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SteadyClock steadyNow;
    // The latest input let through: its stamp, and the steady time it arrived.
    std::optional<uint32_t> lastStamp;
    int64_t lastArrival = 0;
    std::optional<uint32_t> closedAt; // on the window system's clock
};
