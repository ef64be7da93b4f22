// Launches a program and reports when its first top-level window is mapped and when it first
// shows painted pixels, in milliseconds from the launch. Run on an X server with a black root
// (Xvfb -br): a freshly mapped window shows black until the program paints it.
//
//   tanvaro-first-paint <program> [arguments...]   prints "<mapped ms> <painted ms>"
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool painted(Display* display, Window window, int width, int height)
{
    XImage* image = XGetImage(display, window, width / 2 - 4, height / 2 - 4, 8, 8, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool any = false;
    for (int y = 0; y < 8 && !any; ++y)
        for (int x = 0; x < 8 && !any; ++x)
            any = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tanvaro-first-paint <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double mapped = -1, shown = -1;
    Window window = 0;
    int width = 0, height = 0;
    while (shown < 0 && msSince(start) < 30000) {
        while (window == 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, event.xmap.window, &attributes) ||
                attributes.width < 100 || attributes.height < 100)
                continue;
            window = event.xmap.window;
            width = attributes.width;
            height = attributes.height;
            mapped = msSince(start);
        }
        if (window != 0 && painted(display, window, width, height))
            shown = msSince(start);
        else
            usleep(window ? 500 : 200);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before painting a window\n");
            return 1;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (shown < 0) {
        std::fprintf(stderr, "no window painted within 30 s\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped, shown);
    return 0;
}
