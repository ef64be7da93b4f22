// Times the table's handlers through the real main window, and measures the memory of a scripted
// session. Both drive the window the way its buttons do, with the real settings store (on a
// scratch file), the real sound manager on SDL (the dummy driver unless SDL_AUDIODRIVER says
// otherwise) and the real pictures; the deal speed is the fastest, so no pacing sleeps.
//
//   tanvaro-handler-bench handlers [deals = 5000] [sound level = 1]
//       calls, median, 90th and 99th percentile and slowest call per handler, in wall-clock
//       time and in the user-interface thread's own CPU time
//   tanvaro-handler-bench session [deals = 1000] [sound level = 1]
//       peak resident size after a scripted session
//
// The window is shown on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
// In `handlers` the deals are steered so that every handler is called often enough for a 99th
// percentile: the shoe deals the dealer an ace up in a quarter of the deals and the player a pair
// in another quarter (each drawn independently, the other cards as they come), insurance is
// bought whenever it is offered, the player splits whenever a pair is offered, and in four deals
// out of ten without a split the player surrenders at the first chance. Otherwise each decision
// picks Hit, Stand or Double Down with equal weight. The bet is the smallest. Every handler then
// runs more than 1,000 times in 5,000 deals. `session` plays unsteered deals with random legal
// actions at the default bet, as before, so that its memory figures compare with earlier ones.
#include "app/cDealHistory.h"
#include "app/cSettingsStore.h"
#include "model/BJ_utils.h"
#include "model/cSeededRandom.h"
#include "model/cShoe.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"
#include "table/cTableController.h"
#include "ui/DecisionRater.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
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

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Times this thread gave up the processor: waiting (voluntary) and taken off it (involuntary).
std::pair<long, long> threadSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

enum HandlerId { Play, Hit, Stand, DoubleDown, Split, Insurance, Surrender };

struct Handler {
    HandlerId id;
    const char* name;
    const char* button;
    int weight; // among the offered actions, unsteered
};

const Handler handlers[] = {
    {Hit, "Hit", "cmdHit", 3},
    {Stand, "Stand", "cmdStand", 3},
    {DoubleDown, "Double Down", "cmdDoubleDown", 1},
    {Split, "Split", "cmdSplit", 3},
    {Insurance, "Insurance", "cmdInsurance", 1},
    {Surrender, "Surrender", "cmdSurrender", 1},
};

// One function per handler, so that a profile (callgrind) shows each handler's cost with the
// repaint after it on a line of its own.
template <HandlerId H>
[[gnu::noinline]] void callHandler(MainWindow& window)
{
    if constexpr (H == Play) window.cmdPlay_Click();
    if constexpr (H == Hit) window.cmdHit_Click();
    if constexpr (H == Stand) window.cmdStand_Click();
    if constexpr (H == DoubleDown) window.cmdDoubleDown_Click();
    if constexpr (H == Split) window.cmdSplit_Click();
    if constexpr (H == Insurance) window.cmdInsurance_Click();
    if constexpr (H == Surrender) window.cmdSurrender_Click();
    QCoreApplication::processEvents(); // the repaint the handler asked for
}

void (*const callOf[])(MainWindow&) = {
    callHandler<Play>,  callHandler<Hit>,       callHandler<Stand>,     callHandler<DoubleDown>,
    callHandler<Split>, callHandler<Insurance>, callHandler<Surrender>,
};

// The benchmark's shoe: seeded, and steered when asked. The cards wanted for the next draws are
// queued by rank (none: as it comes); a steered draw takes a place still in the shoe that holds
// the rank, searched from a random place. A draw as it comes that the shoe would draw again (a
// place already dealt, or a ten set aside) leaves its entry queued. Draws over other ranges (the
// sound gate) are not steered.
class cSteeredSource {
public:
    explicit cSteeredSource(uint64_t seed) : state(std::make_shared<State>(seed)) {}

    void watch(const cShoe& shoe) { state->shoe = &shoe; }
    void want(std::initializer_list<std::optional<Rank>> ranks)
    {
        state->wanted.assign(ranks.begin(), ranks.end());
    }

    RandomSource source() const
    {
        return [s = state](int16_t n) -> int16_t { return s->draw(n); };
    }

private:
    struct State {
        explicit State(uint64_t seed) : random(seed) {}

        int16_t draw(int16_t n)
        {
            const int16_t drawn = random(n);
            if (n != cShoe::laidPositions || !shoe || wanted.empty())
                return drawn;
            const int start = drawn - 1;
            if (!wanted.front()) {
                if (shoe->isInShoe(start) && shoe->cardAt(start).rank() != Rank::Ten)
                    wanted.pop_front();
                return drawn;
            }
            const Rank rank = *wanted.front();
            wanted.pop_front();
            for (int k = 0; k < cShoe::laidPositions; ++k) {
                const int p = (start + k) % cShoe::laidPositions;
                if (shoe->isInShoe(p) && shoe->cardAt(p).rank() == rank)
                    return static_cast<int16_t>(p + 1);
            }
            return drawn; // none of the rank left before the reshuffle
        }

        cSeededRandom random;
        const cShoe* shoe = nullptr;
        std::deque<std::optional<Rank>> wanted;
    };
    std::shared_ptr<State> state;
};

// What a steered deal holds and how the player plays it.
struct DealPlan {
    bool aceUp = false;
    bool pair = false;
    bool surrender = false;
};

constexpr Rank dealtRanks[] = {Rank::Ace,   Rank::Two,   Rank::Three, Rank::Four,
                               Rank::Five,  Rank::Six,   Rank::Seven, Rank::Eight,
                               Rank::Nine,  Rank::Jack,  Rank::Queen, Rank::King};

// `v` sorted.
double percentile(const std::vector<double>& v, double p)
{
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
    cSteeredSource steered(20240601);
    MainWindow window(store, sound, session ? RandomSource(cSeededRandom(20240601)) : steered.source(),
                      QString::fromStdString(assets));
    steered.watch(window.controller().getShoe());
    window.setMessagePresenter([](const QString& m) {
        std::fprintf(stderr, "message: %s\n", m.toLocal8Bit().constData());
    });
    // Every deal is recorded as in the program: rated and written on the window's background lane.
    cDealHistory history(scratch.filePath("history.sqlite"), window.backgroundLane(), {},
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

    if (!session) {
        // The smallest bet, so that the steered play (insurance and surrender cost) keeps its
        // balance for 5,000 deals.
        while (window.controller().engine().offers().betDown)
            window.cmdBetDown_Click();
        QCoreApplication::processEvents();
    }
    std::printf("load average before: %s\n", loadAverage().c_str());
    cSeededRandom choose(7);
    struct Times {
        std::vector<double> wall, cpu;
        long waited = 0, preempted = 0; // calls in which the thread waited, was preempted
    };
    std::map<std::string, Times> times;
    auto timed = [&](HandlerId id, const std::string& name) {
        const bool wasPlaying = window.controller().isDealInProgress();
        const auto switches = threadSwitches();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        callOf[id](window);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const double cpu = threadCpuMs() - cpuStart;
        const auto [waits, preemptions] = threadSwitches();
        auto add = [&](Times& t) {
            t.wall.push_back(ms);
            t.cpu.push_back(cpu);
            t.waited += waits > switches.first;
            t.preempted += preemptions > switches.second;
        };
        add(times[name]);
        if (wasPlaying && !window.controller().isDealInProgress())
            add(times["settlement by " + name]);
    };
    // A chance of `percent` in 100 from the choosing stream.
    auto chance = [&](int percent) { return choose(100) <= percent; };

    for (long deal = 0; deal < deals; ++deal) {
        if (window.controller().getCredits() < 200) {
            std::fprintf(stderr, "the balance ran low after %ld deals\n", deal);
            break;
        }
        DealPlan plan;
        if (!session) {
            plan.aceUp = chance(25);
            plan.pair = chance(25);
            plan.surrender = !plan.pair && chance(40);
            const Rank pairRank = dealtRanks[choose(std::size(dealtRanks)) - 1];
            // The dealer's hole card, the player's first, the up card, the player's second.
            steered.want({std::nullopt, plan.pair ? std::optional(pairRank) : std::nullopt,
                          plan.aceUp ? std::optional(Rank::Ace) : std::nullopt,
                          plan.pair ? std::optional(pairRank) : std::nullopt});
        }
        timed(Play, "Play");
        steered.want({});
        while (window.controller().isDealInProgress()) {
            std::vector<const Handler*> offered;
            for (const Handler& h : handlers) {
                auto* button = window.findChild<QPushButton*>(QString::fromLatin1(h.button));
                if (button && button->isVisible() && button->isEnabled())
                    offered.push_back(&h);
            }
            if (offered.empty()) {
                std::fprintf(stderr, "no action offered in deal %ld\n", deal);
                return 1;
            }
            auto isOffered = [&](HandlerId id) {
                return std::any_of(offered.begin(), offered.end(),
                                   [id](const Handler* h) { return h->id == id; });
            };
            const Handler* h = nullptr;
            if (!session) {
                for (HandlerId first : {Insurance, Split, Surrender}) {
                    if ((first != Surrender || plan.surrender) && isOffered(first)) {
                        h = &*std::find_if(std::begin(handlers), std::end(handlers),
                                           [first](const Handler& x) { return x.id == first; });
                        break;
                    }
                }
                if (!h) {
                    std::erase_if(offered, [](const Handler* x) {
                        return x->id != Hit && x->id != Stand && x->id != DoubleDown;
                    });
                    h = offered[choose(static_cast<int16_t>(offered.size())) - 1];
                }
            } else {
                std::vector<const Handler*> weighted;
                for (const Handler* x : offered)
                    weighted.insert(weighted.end(), x->weight, x);
                h = weighted[choose(static_cast<int16_t>(weighted.size())) - 1];
            }
            timed(h->id, h->name);
        }
    }

    if (session) {
        std::printf("session of %ld deals: peak resident size %ld kB\n", deals, peakResidentKb());
        return 0;
    }
    std::printf("load average after:  %s\n", loadAverage().c_str());
    std::printf("%-26s %6s | %-35s | %-26s | %s\n", "", "", "wall clock (ms)",
                "its thread's CPU (ms)", "calls that");
    std::printf("%-26s %6s | %8s %8s %8s %8s | %8s %8s %8s | %6s %9s\n", "handler", "calls",
                "median", "p90", "p99", "max", "median", "p99", "max", "waited", "preempted");
    const char* order[] = {"Play", "Hit", "Stand", "Double Down", "Split", "Insurance", "Surrender"};
    auto line = [&](const std::string& name) {
        auto it = times.find(name);
        if (it == times.end())
            return;
        Times& t = it->second;
        std::sort(t.wall.begin(), t.wall.end());
        std::sort(t.cpu.begin(), t.cpu.end());
        std::printf("%-26s %6zu | %8.3f %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %6ld %9ld\n",
                    name.c_str(), t.wall.size(), percentile(t.wall, 0.5), percentile(t.wall, 0.9),
                    percentile(t.wall, 0.99), t.wall.back(), percentile(t.cpu, 0.5),
                    percentile(t.cpu, 0.99), t.cpu.back(), t.waited, t.preempted);
    };
    for (const char* name : order)
        line(name);
    for (const char* name : order)
        line(std::string("settlement by ") + name);
    return 0;
}
