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

} // namespace

frmSoundManager::frmSoundManager(ISettingsStore& store, IAudioBackend& audio,
                                 std::filesystem::path root, RandomSource random)
    : store(store), audio(audio), root(std::move(root))
{
    pThread = std::make_unique<cBackgroundPlayer>();
    // The greeting and the goodbye start from the stored counters; the others from a random clip,
    // drawn in this order.
    nextClip.fill(1);
    for (SoundCategoryId id : {SoundCategoryId::BigWin, SoundCategoryId::SmallWin,
                               SoundCategoryId::Nothing, SoundCategoryId::ResetCreds,
                               SoundCategoryId::Super, SoundCategoryId::Surrender})
        nextClip[static_cast<size_t>(id)] = random(soundCategory(id).clips);
}

frmSoundManager::~frmSoundManager()
{
    close();
}

std::string frmSoundManager::clipPath(const std::filesystem::path& sounds,
                                      const std::string& language, const std::string& clip)
{
    if (!language.empty() && language != "en") {
        std::filesystem::path own = sounds / language / clip;
        std::error_code unreadable;
        // Only a clip that is there replaces the English one; one that is there but damaged is
        // skipped by the backend as any damaged clip is.
        if (std::filesystem::exists(own, unreadable))
            return own.string();
    }
    return (sounds / clip).string();
}

void frmSoundManager::pumpTheJam(SoundCategoryId id)
{
    if (!playStatus || !pThread)
        return;

    const SoundCategory& category = soundCategory(id);
    int16_t& number = nextClip[static_cast<size_t>(id)];
    if (id == SoundCategoryId::Startup)
        number = storedOrFirst(store.readStartupNumber(), category.clips);
    else if (id == SoundCategoryId::Quitting)
        number = storedOrFirst(store.readQuittingNumber(), category.clips);

    // A category's counter runs from 1; its clips are numbered on from its first.
    const int fileNumber = category.firstClip + number - 1;
    currentFile = std::string(category.folder) + "/" + std::to_string(fileNumber) + ".wav";

    if (id == SoundCategoryId::Quitting) {
        // The goodbye plays alone: no background sound may start over it.
        pThread->stopRun();
        playMySound(clipPath(root / "Sounds", language, currentFile), {});
    } else {
        // Each run carries its own clip and language, so quick requests never race on
        // `currentFile`, and the disk is looked at on the background thread, not on this one.
        pThread->startRun([this, sounds = root / "Sounds", language = language,
                           clip = currentFile](std::stop_token stop) {
            playMySound(clipPath(sounds, language, clip), stop);
        });
    }

    number = advanced(number, category.clips);
    if (id == SoundCategoryId::Startup && holding)
        heldStartupNumber = number;
    else if (id == SoundCategoryId::Startup)
        store.writeStartupNumber(number);
    else if (id == SoundCategoryId::Quitting)
        store.writeQuittingNumber(number);
}

void frmSoundManager::setPlayStatus(bool play)
{
    playStatus = play;
}

void frmSoundManager::setLanguage(std::string language)
{
    this->language = std::move(language);
}

void frmSoundManager::playMySound(const std::string& file, std::stop_token stop)
{
    audio.playFile(file, stop);
}

void frmSoundManager::hold()
{
    holding = true;
    if (pThread)
        pThread->hold();
}

void frmSoundManager::release()
{
    holding = false;
    if (heldStartupNumber)
        store.writeStartupNumber(*std::exchange(heldStartupNumber, std::nullopt));
    if (pThread)
        pThread->release();
}

void frmSoundManager::close()
{
    // A greeting held and never released was never heard: its number stays.
    heldStartupNumber.reset();
    if (pThread && pThread->isRunning())
        pThread->stopRun();
    pThread.reset();
}
