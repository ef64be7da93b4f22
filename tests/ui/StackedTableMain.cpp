// The real window on a stacked shoe, for the tests that drive it from outside as a player would
// (the screen-reader tests press its keys through the X server and listen to what is said). The
// settings store and the sounds are fakes, so nothing of the player's own game is touched.
//   tanvaro_stacked_table <folder with Cards> [--balance N] [--level N] [--record] [card...]
// --record keeps a record of the deals in memory, so that Statistics opens. The table speaks the
// desktop's language (LANGUAGE, LC_ALL, ...), from the catalogues in the folder's "translations".
// Cards are named as the table tests name them ("13h" the king of hearts, "1s" the ace of
// spades) and dealt in that order; after them the shoe deals from a fixed seed.
#include "FakeDealHistory.h"
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "app/cCatalogues.h"
#include "app/cPlayerLanguage.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class KeyboardKeeper : public QObject {
public:
    explicit KeyboardKeeper(QWidget& table) : table(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched != &table && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QTimer::singleShot(50, &table, [this] {
                QWidget* top = QApplication::activeModalWidget();
                if (QWindow* handle = (top ? top : &table)->windowHandle())
                    handle->requestActivate();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& table;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder with Cards> [--balance N] [--level N] [--record] [card...]\n",
                     argv[0]);
        return 2;
    }
    FakeStore store;
    store.balance = 1000;
    store.soundLevel = 1;
    FakeSound sound;
    StackedSource stacked;
    FakeDealHistory history;
    bool record = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record") {
            record = true;
            continue;
        }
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

    cCatalogues catalogues;
    QString problem;
    if (!catalogues.install(QString::fromStdString(cPlayerLanguage().code()),
                            QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("translations")),
                            &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    MainWindow window(store, sound, stacked.source(), QString::fromLocal8Bit(argv[1]));
    window.setUnloadHandler([&app] { app.quit(); });
    if (record)
        window.setDealHistory(&history);
    if (!window.Form_Load())
        return 1;
    window.show();
    // A test display has no window manager to give a window the keyboard: the table is given it
    // at the start, and whichever window is left on top when a dialog closes is given it then,
    // as a desktop does.
    window.activateWindow();
    KeyboardKeeper keeper(window);
    app.installEventFilter(&keeper);
    return app.exec();
}
