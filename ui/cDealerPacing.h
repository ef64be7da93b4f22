#pragma once

#include "cInputFence.h"

// The dealer's pace held on the user-interface thread: the pause after each card and the forced
// repaints between them. Whatever the player clicks or types meanwhile is queued by the window
// system; once a handler that held the thread is over, the fence discards that input, so that it
// does not act on whatever the table shows by then.
class cDealerPacing {
public:
    // A forced repaint ran inside the current handler.
    void held() { heldTheThread = true; }
    // The pause after a dealer's card.
    void pause(int milliseconds);
    // The end of a handler (or a message box inside one): the input made while the thread was
    // held is discarded from now on.
    void release();
    // Forgets a hold that came before the window was shown.
    void forget() { heldTheThread = false; }

private:
    cInputFence fence;
    bool heldTheThread = false;
};
