// Times the table's handlers through the real main window, and measures the memory of a scripted
// session. Both drive the window the way its buttons do, with the real settings store (on a
// scratch file), the real sound manager on SDL (the dummy driver unless SDL_AUDIODRIVER says
// otherwise) and the real pictures; the deal speed is the fastest, so no pacing sleeps.
//
//   tanvaro-handler-bench handlers [deals = 5000] [sound level = 1]
//       median and 99th percentile per handler
//   tanvaro-handler-bench session [deals = 1000] [sound level = 1]
//       peak resident size after a scripted session
//
// The window is shown on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "app/cDealHistory.h"
#include "app/cSettingsStore.h"
#include "model/BJ_utils.h"
#include "model/cSeededRandom.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"
#include "table/cTableController.h"
#include "ui/DecisionRater.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Handler {
    const char* name;
    const char* button;
    void (MainWindow::*click)();
    int weight;
};

const Handler handlers[] = {
    {"Hit", "cmdHit", &MainWindow::cmdHit_Click, 3},
    {"Stand", "cmdStand", &MainWindow::cmdStand_Click, 3},
    {"Double Down", "cmdDoubleDown", &MainWindow::cmdDoubleDown_Click, 1},
    {"Split", "cmdSplit", &MainWindow::cmdSplit_Click, 3},
    {"Insurance", "cmdInsurance", &MainWindow::cmdInsurance_Click, 1},
    {"Surrender", "cmdSurrender", &MainWindow::cmdSurrender_Click, 1},
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[k];
}

} // namespace

int main(int argc, char** argv)
{
    const bool session = argc >= 2 && std::strcmp(argv[1], "session") == 0;
    if (argc >= 2 && !session && std::strcmp(argv[1], "handlers") != 0) {
        std::fprintf(stderr, "usage: tanvaro-handler-bench handlers|session [deals]\n");
        return 2;
    }
    const long deals = argc >= 3 ? std::atol(argv[2]) : session ? 1000 : 5000;
    const int soundLevel = argc >= 4 ? std::atoi(argv[3]) : 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const auto launched = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    // Where the memory and the start-up time go, stage by stage (session mode).
    auto stage = [session, launched](const char* what) {
        if (session)
            std::printf("  after %-28s %7.1f ms, peak resident size %ld kB\n", what,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  launched).count(),
                        peakResidentKb());
    };
    stage("the application object");
    QTemporaryDir scratch;
    const QString storePath = scratch.filePath("store.ini");
    {
        // A balance the session cannot run through, so no reset dialog interrupts it.
        QFile file(storePath);
        file.open(QIODevice::WriteOnly);
        file.write("[REGQRNX]\nQRNX=30000\nFsound=" + QByteArray::number(soundLevel) + "\n");
    }
    cSettingsStore store(storePath);
    cSdlAudioBackend audio;
    const std::string assets = TANVARO_ASSET_DIR;
    frmSoundManager sound(store, audio, assets, BJ_utils::getRandomNumber);
    sound.hold(); // as the program: until the first frame is out
    stage("the sound manager");
    BJ_utils::initDeck();
    MainWindow window(store, sound, cSeededRandom(20240601), QString::fromStdString(assets));
    window.setMessagePresenter([](const QString& m) {
        std::fprintf(stderr, "message: %s\n", m.toLocal8Bit().constData());
    });
    // Every deal is recorded as in the program: rated and written on the record's own thread.
    cDealHistory history(scratch.filePath("history.sqlite"), &window, {},
                         DecisionRater::make(window.hintAdvisor()));
    window.setDealHistory(&history);
    QObject::connect(&window, &MainWindow::firstFrameShown, [&sound, &history] {
        sound.release();
        history.start();
    });
    stage("the window's construction");
    if (!window.Form_Load())
        return 1;
    stage("start-up (pictures loaded)");
    window.show();
    QCoreApplication::processEvents();
    stage("the first frame");

    cSeededRandom choose(7);
    std::map<std::string, std::vector<double>> times;
    auto timed = [&](const std::string& name, const std::function<void()>& call) {
        const bool wasPlaying = window.controller().isDealInProgress();
        const auto start = std::chrono::steady_clock::now();
        call();
        QCoreApplication::processEvents(); // the repaint the handler asked for
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        times[name].push_back(ms);
        if (wasPlaying && !window.controller().isDealInProgress())
            times["settlement (" + name + " ending the deal)"].push_back(ms);
    };

    for (long deal = 0; deal < deals; ++deal) {
        if (window.controller().getCredits() < 200) {
            std::fprintf(stderr, "the balance ran low after %ld deals\n", deal);
            break;
        }
        timed("Play", [&] { window.cmdPlay_Click(); });
        while (window.controller().isDealInProgress()) {
            std::vector<const Handler*> offered;
            for (const Handler& h : handlers) {
                auto* button = window.findChild<QPushButton*>(QString::fromLatin1(h.button));
                if (button && button->isVisible() && button->isEnabled())
                    offered.insert(offered.end(), h.weight, &h);
            }
            if (offered.empty()) {
                std::fprintf(stderr, "no action offered in deal %ld\n", deal);
                return 1;
            }
            const Handler* h = offered[choose(static_cast<int16_t>(offered.size())) - 1];
            timed(h->name, [&] { (window.*(h->click))(); });
        }
    }

    if (session) {
        std::printf("session of %ld deals: peak resident size %ld kB\n", deals, peakResidentKb());
        return 0;
    }
    std::printf("%-40s %8s %10s %10s %10s\n", "handler (ms)", "calls", "median", "p99", "max");
    for (const auto& [name, v] : times)
        std::printf("%-40s %8zu %10.3f %10.3f %10.3f\n", name.c_str(), v.size(),
                    percentile(v, 0.5), percentile(v, 0.99), *std::max_element(v.begin(), v.end()));
    return 0;
}
