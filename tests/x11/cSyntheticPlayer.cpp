/*
 * Opens a second connection to the X server named by the DISPLAY environment variable and sends
 * pointer and key input through XTest, which the server delivers to the window under the pointer
 * or with the focus. Each input call ends with XSync, so it returns only once the server has
 * processed the requests.
 */
#include "cSyntheticPlayer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

cSyntheticPlayer::cSyntheticPlayer() : display(XOpenDisplay(nullptr)) {}

cSyntheticPlayer::~cSyntheticPlayer()
{
    if (display)
        XCloseDisplay(display);
}

bool cSyntheticPlayer::ready() const
{
    int event, error, major, minor;
    return display && XTestQueryExtension(display, &event, &error, &major, &minor);
}

void cSyntheticPlayer::click(QPoint global)
{
    // A screen of -1 means the current screen, so the coordinates are global ones on it.
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}

void cSyntheticPlayer::press(Key key)
{
    // For Alt+P the left Alt key is held down around the press and release of P.
    const bool alt = key == Key::AltP;
    const KeyCode altKey = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(display, alt ? XK_p : XK_Return);
    if (alt)
        XTestFakeKeyEvent(display, altKey, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(display, altKey, False, CurrentTime);
    XSync(display, False);
}
