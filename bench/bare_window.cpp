// A bare Qt window of the game window's size: the yardstick for the game's start-up time and
// memory. Shows the window and, when given "memory", prints its peak resident size after a
// second of handling events; otherwise runs until closed.
// Built a second time as tanvaro-bare-text-window (BARE_WITH_TEXT): the same window with a line of
// text and a button, so that what any window showing text pays (font configuration, the font
// files, glyphs) can be told apart from what the game itself adds.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(599, 600);
#ifdef BARE_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Balance 1000. Bet 10."), &window);
    label->move(20, 20);
    auto* button = new QPushButton(QStringLiteral("Play"), &window);
    button->move(20, 60);
#endif
    window.show();
    if (argc >= 2 && std::strcmp(argv[1], "memory") == 0) {
        QTimer::singleShot(1000, [] {
            std::ifstream status("/proc/self/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("VmHWM:", 0) == 0)
                    std::printf("bare window: peak resident size %ld kB\n", std::atol(line.c_str() + 6));
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
