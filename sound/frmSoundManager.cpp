#include "frmSoundManager.h"

#include <utility>

namespace {

// The file and stop token of the background run being played on this thread. Each run carries
// its own file, so quick requests never race on `currentFile`.
struct HandedRun {
    std::string file;
    std::stop_token stop;
};
thread_local const HandedRun* handedRun = nullptr;

int16_t advanced(int16_t number, int16_t highest)
{
    return number >= highest ? 1 : static_cast<int16_t>(number + 1);
}

// A stored counter outside its folder's range (a hand-edited store) starts the folder afresh.
int16_t storedOrFirst(int16_t stored, int16_t highest)
{
    return stored >= 1 && stored <= highest ? stored : 1;
}

constexpr int16_t bigWinFiles = 35;
constexpr int16_t smallWinFiles = 50;
constexpr int16_t nothingFiles = 65;
constexpr int16_t resetCredsFiles = 31;
constexpr int16_t superChoices = 5;
constexpr int16_t surrenderFiles = 10;
constexpr int16_t startupFiles = 35;
constexpr int16_t quittingFiles = 35;

} // namespace

frmSoundManager::frmSoundManager(ISettingsStore& store, IAudioBackend& audio,
                                 std::filesystem::path root, RandomSource random)
    : store(store), audio(audio), root(std::move(root))
{
    pThread = std::make_unique<cBackgroundPlayer>();
    nextQuitting = 1;
    nextStartup = 1;
    nextBigWin = random(bigWinFiles);
    nextSmallWin = random(smallWinFiles);
    nextNothing = random(nothingFiles);
    nextResetCreds = random(resetCredsFiles);
    nextSuper = random(superChoices);
    nextSurrender = random(surrenderFiles);
}

frmSoundManager::~frmSoundManager()
{
    close();
}

std::filesystem::path frmSoundManager::soundPath(const std::string& file) const
{
    return root / "Sounds" / file;
}

void frmSoundManager::pumpTheJam(const std::string& msg)
{
    if (!playStatus || !pThread)
        return;

    int16_t* number = nullptr;
    int16_t highest = 0;
    std::string folder;
    if (msg == "about") {
        folder = "misc";
    } else if (msg == "super") {
        number = &nextSuper, highest = superChoices, folder = "misc";
    } else if (msg == "big win") {
        number = &nextBigWin, highest = bigWinFiles, folder = msg;
    } else if (msg == "small win") {
        number = &nextSmallWin, highest = smallWinFiles, folder = msg;
    } else if (msg == "nothing") {
        number = &nextNothing, highest = nothingFiles, folder = msg;
    } else if (msg == "reset creds") {
        number = &nextResetCreds, highest = resetCredsFiles, folder = msg;
    } else if (msg == "surrender") {
        number = &nextSurrender, highest = surrenderFiles, folder = msg;
    } else if (msg == "startup") {
        number = &nextStartup, highest = startupFiles, folder = msg;
        nextStartup = storedOrFirst(store.readStartupNumber(), startupFiles);
    } else if (msg == "quitting") {
        number = &nextQuitting, highest = quittingFiles, folder = msg;
        nextQuitting = storedOrFirst(store.readQuittingNumber(), quittingFiles);
    } else {
        return;
    }

    const int fileNumber = msg == "about" ? 2 : msg == "super" ? *number + 2 : *number;
    currentFile = folder + "/" + std::to_string(fileNumber) + ".wav";

    if (msg == "quitting") {
        // The goodbye plays alone: no background sound may start over it.
        pThread->stopRun(0);
        playMySound(0);
    } else if (pThread) {
        pThread->startRun([this, file = soundPath(currentFile).string()](std::stop_token stop) {
            const HandedRun run{file, stop};
            handedRun = &run;
            playMySound(0);
            handedRun = nullptr;
        });
    }

    if (number)
        *number = advanced(*number, highest);
    if (msg == "startup")
        store.writeStartupNumber(nextStartup);
    else if (msg == "quitting")
        store.writeQuittingNumber(nextQuitting);
}

void frmSoundManager::setPlayStatus(bool play)
{
    playStatus = play;
}

void frmSoundManager::playMySound(int16_t)
{
    if (handedRun)
        audio.playFile(handedRun->file, handedRun->stop);
    else
        audio.playFile(soundPath(currentFile).string(), {});
}

void frmSoundManager::close()
{
    if (pThread && pThread->isRunning())
        pThread->stopRun(0);
    pThread.reset();
}
