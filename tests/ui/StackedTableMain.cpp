// The real window on a stacked shoe, for the tests that drive it from outside as a player would
// (the screen-reader tests press its keys through the X server and listen to what is said). The
// settings store and the sounds are fakes, so nothing of the player's own game is touched.
//   tanvaro_stacked_table <folder with Cards> [--balance N] [--level N] [card...]
// Cards are named as the table tests name them ("13h" the king of hearts, "1s" the ace of
// spades) and dealt in that order; after them the shoe deals from a fixed seed.
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder with Cards> [--balance N] [--level N] [card...]\n",
                     argv[0]);
        return 2;
    }
    FakeStore store;
    store.balance = 1000;
    store.soundLevel = 1;
    FakeSound sound;
    StackedSource stacked;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--balance" || arg == "--level") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (arg == "--balance" ? store.balance : store.soundLevel) = static_cast<int16_t>(value);
            continue;
        }
        try {
            stacked.stack(arg);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "not a card: %s (%s)\n", arg.c_str(), e.what());
            return 2;
        }
    }

    MainWindow window(store, sound, stacked.source(), QString::fromLocal8Bit(argv[1]));
    window.setUnloadHandler([&app] { app.quit(); });
    if (!window.Form_Load())
        return 1;
    window.show();
    // A test display has no window manager to hand the new window the keyboard.
    window.activateWindow();
    return app.exec();
}
