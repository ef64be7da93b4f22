// The first hint after start: builds the window as the program does (main.cpp: the same style,
// asset folder, settings store, sound manager and record, rated by the window's advisor), shows
// it, deals as soon as it is on the screen, and presses F1 at the first decision. Prints the time
// from the key press to the hint's text set in the bubble and to the bubble painted (wall time),
// the processor time that took on this thread, and whether "Working it out…" came first. One run per start of the program: bench/first_hint.sh runs it
// many times.
//
//   tanvaro-first-hint-bench [seed]      (no seed: the program's own random deal)
#include "app/cDealHistory.h"
#include "app/cSettingsStore.h"
#include "model/BJ_utils.h"
#include "model/cSeededRandom.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"
#include "table/cTableController.h"
#include "ui/DecisionRater.h"
#include "ui/MainWindow.h"
#include "ui/cAssetLocator.h"
#include "ui/cHintBubble.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// This thread's processor time: what the key cost, whatever else the machine ran meanwhile.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tanvaro"));
    cAssetLocator::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tanvaro/icon.png")));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    // Beside this program in bin/, as beside the game.
    const QString assetRoot = cAssetLocator::findRoot();
    if (assetRoot.isEmpty()) {
        std::fprintf(stderr, "tanvaro-first-hint-bench: no assets beside the program\n");
        return 1;
    }
    RandomSource random = BJ_utils::getRandomNumber;
    if (argc >= 2)
        random = cSeededRandom(std::strtoull(argv[1], nullptr, 10));
    cSettingsStore store;
    cSdlAudioBackend audio;
    frmSoundManager soundManager(store, audio, assetRoot.toStdString(), BJ_utils::getRandomNumber);
    MainWindow window(store, soundManager, random, assetRoot);
    window.setMessagePresenter([](const QString& m) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m));
    });
    cDealHistory history(cDealHistory::defaultPath(), window.backgroundLane(), {},
                         DecisionRater::make(window.hintAdvisor()));
    window.setDealHistory(&history);
    if (!window.Form_Load())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "tanvaro-first-hint-bench: the window was not shown\n");
        return 1;
    }
    // Without a window manager (Xvfb) the window is not made active; the key is sent to it anyway.
    QApplication::setActiveWindow(&window);

    // Deals until a decision is open (a blackjack ends a deal without one).
    auto decisionOpen = [&window] {
        return window.controller().isDealInProgress() && window.cmdStand->isVisible()
               && window.cmdStand->isEnabled();
    };
    for (int deal = 0; deal < 20 && !decisionOpen(); ++deal) {
        window.cmdPlay_Click();
        QCoreApplication::processEvents();
    }
    if (!decisionOpen()) {
        std::fprintf(stderr, "tanvaro-first-hint-bench: no decision after 20 deals\n");
        return 1;
    }
    auto* bubble = window.findChild<cHintBubble*>();
    const double cpuBefore = threadCpuMs();
    const auto pressed = Clock::now();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
    double textMs = msSince(pressed);
    const bool working = bubble->text().startsWith(QStringLiteral("Working"));
    // Without a usable prepared file the hint follows when the data is worked out.
    while (!bubble->accessibleName().startsWith(QStringLiteral("Best:")) && msSince(pressed) < 60000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        textMs = msSince(pressed);
    }
    bubble->repaint();
    const double paintedMs = msSince(pressed);
    const double cpuMs = threadCpuMs() - cpuBefore;
    if (!bubble->isVisible() || !bubble->accessibleName().startsWith(QStringLiteral("Best:"))) {
        std::fprintf(stderr, "tanvaro-first-hint-bench: no hint shown\n");
        return 1;
    }
    std::printf("first hint: text %.3f ms, painted %.3f ms, cpu %.3f ms, working %d, \"%s\"\n",
                textMs, paintedMs, cpuMs, working ? 1 : 0, qPrintable(bubble->accessibleName()));
    window.setDealHistory(nullptr);
    soundManager.close();
    return 0;
}
