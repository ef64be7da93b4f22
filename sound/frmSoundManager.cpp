#include "frmSoundManager.h"

#include "SoundCategories.h"

#include <utility>

namespace {

int16_t advanced(int16_t number, int16_t highest)
{
    return number >= highest ? 1 : static_cast<int16_t>(number + 1);
}

// A stored counter outside its folder's range (a hand-edited store) starts the folder afresh.
int16_t storedOrFirst(int16_t stored, int16_t highest)
{
    return stored >= 1 && stored <= highest ? stored : 1;
}

constexpr int16_t bigWinFiles = soundCategory("big win").clips;
constexpr int16_t smallWinFiles = soundCategory("small win").clips;
constexpr int16_t nothingFiles = soundCategory("nothing").clips;
constexpr int16_t resetCredsFiles = soundCategory("reset creds").clips;
constexpr int16_t superChoices = soundCategory("super").clips;
constexpr int16_t surrenderFiles = soundCategory("surrender").clips;
constexpr int16_t startupFiles = soundCategory("startup").clips;
constexpr int16_t quittingFiles = soundCategory("quitting").clips;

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
    if (msg == "about") {
        // one clip, no counter
    } else if (msg == "super") {
        number = &nextSuper, highest = superChoices;
    } else if (msg == "big win") {
        number = &nextBigWin, highest = bigWinFiles;
    } else if (msg == "small win") {
        number = &nextSmallWin, highest = smallWinFiles;
    } else if (msg == "nothing") {
        number = &nextNothing, highest = nothingFiles;
    } else if (msg == "reset creds") {
        number = &nextResetCreds, highest = resetCredsFiles;
    } else if (msg == "surrender") {
        number = &nextSurrender, highest = surrenderFiles;
    } else if (msg == "startup") {
        number = &nextStartup, highest = startupFiles;
        nextStartup = storedOrFirst(store.readStartupNumber(), startupFiles);
    } else if (msg == "quitting") {
        number = &nextQuitting, highest = quittingFiles;
        nextQuitting = storedOrFirst(store.readQuittingNumber(), quittingFiles);
    } else {
        return;
    }

    // A category's counter runs from 1; its clips are numbered on from its first.
    const SoundCategory& category = soundCategory(msg);
    const int fileNumber = category.firstClip + (number ? *number - 1 : 0);
    currentFile = std::string(category.folder) + "/" + std::to_string(fileNumber) + ".wav";

    if (msg == "quitting") {
        // The goodbye plays alone: no background sound may start over it.
        pThread->stopRun();
        playMySound(soundPath(currentFile).string(), {});
    } else {
        // Each run carries its own file, so quick requests never race on `currentFile`.
        pThread->startRun([this, file = soundPath(currentFile).string()](std::stop_token stop) {
            playMySound(file, stop);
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

void frmSoundManager::playMySound(const std::string& file, std::stop_token stop)
{
    audio.playFile(file, stop);
}

void frmSoundManager::close()
{
    if (pThread && pThread->isRunning())
        pThread->stopRun();
    pThread.reset();
}
