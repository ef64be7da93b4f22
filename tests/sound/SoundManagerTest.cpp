/*
 * Tests frmSoundManager against a FakeStore, a recording audio backend and a StackedSource that
 * fixes the starting draws. Most tests build a manager, send category requests through pumpTheJam
 * and read the recorded paths only after close, so background plays have reached the backend. They
 * cover the start-up and quitting numbers kept in the store and wrapping at their folder size,
 * holding until release, sound off, the order of starting draws, each category's turn-taking,
 * closing, and falling back to English clip by clip.
 */
#include "sound/SoundCategories.h"
#include "sound/frmSoundManager.h"

#include "StackedSource.h"
#include "TableFakes.h"
#include "cRecordingAudio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::filesystem::path root = "/game";

// Builds the full path under root/Sounds that the manager is expected to hand the backend.
std::string sound(const std::string& file)
{
    return (root / "Sounds" / file).string();
}

// Plays each request through a fresh manager that is closed afterwards, so every background run
// has reached the backend before the recording is read.
class SoundManagerTest : public ::testing::Test {
protected:
    // The default source is an empty StackedSource, so every draw falls back to its seeded
    // generator; passing on as false builds a manager with sound off.
    std::unique_ptr<frmSoundManager> manager(RandomSource random = StackedSource().source(),
                                             bool on = true)
    {
        auto m = std::make_unique<frmSoundManager>(store, audio, root, std::move(random));
        m->setPlayStatus(on);
        return m;
    }

    std::vector<std::string> played(frmSoundManager& m)
    {
        // Closing first waits out any background run, so the recording is complete when read.
        m.close();
        return audio.paths();
    }

    FakeStore store;
    cRecordingAudio audio;
};

} // namespace

TEST_F(SoundManagerTest, StartupSoundGoesOnFromRunToRunThroughTheStore)
{
    {
        auto m = manager();
        m->pumpTheJam(soundCategoryId("startup"));
        EXPECT_EQ(played(*m), std::vector<std::string>{sound("startup/1.wav")});
        // The store began empty, so the number read was 0, which is outside 1..35; the manager
        // played 1 and stored 2 as the next number.
        EXPECT_EQ(store.startup, 2);
    }
    for (int run = 2; run <= 35; ++run) {
        auto m = manager();
        m->pumpTheJam(soundCategoryId("startup"));
        m->close();
        EXPECT_EQ(audio.paths().back(), sound("startup/" + std::to_string(run) + ".wav"));
    }
    // After run 35 the next number wraps from 36 back to 1.
    EXPECT_EQ(store.startup, 1);
    auto m = manager();
    m->pumpTheJam(soundCategoryId("startup"));
    EXPECT_EQ(played(*m).back(), sound("startup/1.wav"));
}

// The program holds its sounds until the window's first frame is out: the greeting's next number
// is stored only then, and not at all when the program ends before it.
TEST_F(SoundManagerTest, AHeldGreetingStoresItsNextNumberOnReleaseAndNotWhenClosedFirst)
{
    // 7 lies within the folder, so it is played as stored.
    store.startup = 7;
    {
        auto m = manager();
        m->hold();
        m->pumpTheJam(soundCategoryId("startup"));
        EXPECT_EQ(store.startup, 7) << "stored before the first frame";
        m->release();
        EXPECT_EQ(store.startup, 8);
        EXPECT_EQ(played(*m), std::vector<std::string>{sound("startup/7.wav")});
    }
    {
        auto m = manager();
        m->hold();
        m->pumpTheJam(soundCategoryId("startup"));
        m->close(); // the program ended before its first frame
        EXPECT_EQ(store.startup, 8);
    }
}

TEST_F(SoundManagerTest, QuittingPlaysOnTheCallingThreadAndWrapsTheStoredNumber)
{
    // 35 is the last quitting clip: it plays, and the stored next number wraps to 1.
    store.quitting = 35;
    auto m = manager();
    m->pumpTheJam(soundCategoryId("quitting"));
    // Played before pumpTheJam returned, without waiting for any background run.
    const auto plays = audio.recorded();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, sound("quitting/35.wav"));
    // The quitting sound is played synchronously on the caller's thread, not in the background.
    EXPECT_EQ(plays[0].thread, std::this_thread::get_id());
    EXPECT_EQ(store.quitting, 1);
}

TEST_F(SoundManagerTest, StoredCounterOutsideItsFolderStartsAtOne)
{
    // 0, 36 and -4 lie outside 1..35, and 32767, the largest int16_t, still leads to 1 played and
    // 2 stored.
    for (int16_t stored : {0, 36, -4, 32767}) {
        store.startup = stored;
        store.quitting = stored;
        auto m = manager();
        m->pumpTheJam(soundCategoryId("startup"));
        m->pumpTheJam(soundCategoryId("quitting"));
        // The start-up sound runs in the background, so the two may reach the backend either way.
        auto paths = played(*m);
        ASSERT_GE(paths.size(), 2u);
        // Only the last two are compared, sorted, since the background start-up sound may land
        // before or after quitting.
        std::vector<std::string> lastTwo(paths.end() - 2, paths.end());
        std::sort(lastTwo.begin(), lastTwo.end());
        EXPECT_EQ(lastTwo, (std::vector<std::string>{sound("quitting/1.wav"), sound("startup/1.wav")}))
            << stored;
        EXPECT_EQ(store.startup, 2);
        EXPECT_EQ(store.quitting, 2);
    }
}

TEST_F(SoundManagerTest, SoundOffIgnoresEveryRequestAndMovesNoNumber)
{
    store.startup = 7;
    store.quitting = 9;
    auto m = manager(StackedSource().source(), false);
    for (const char* msg : {"startup", "quitting", "about", "super", "big win", "small win",
                            "nothing", "reset creds", "surrender"})
        m->pumpTheJam(soundCategoryId(msg));
    // Switching on and straight off again leaves sound off, so the later start-up request is also
    // ignored.
    m->setPlayStatus(true);
    m->setPlayStatus(false);
    m->pumpTheJam(soundCategoryId("startup"));
    EXPECT_TRUE(played(*m).empty());
    // Not even the start-up or quitting number is written while sound is off.
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(store.startup, 7);
    EXPECT_EQ(store.quitting, 9);
}

TEST_F(SoundManagerTest, StartingNumbersAreDrawnInOrder)
{
    std::vector<int16_t> ranges;
    // Constructing a manager is enough to make its starting draws; the lambda records each range
    // asked for and answers 1.
    manager([&](int16_t n) {
        ranges.push_back(n);
        return int16_t{1};
    });
    EXPECT_EQ(ranges, (std::vector<int16_t>{35, 50, 65, 31, 5, 10}));
}

TEST_F(SoundManagerTest, EachCategoryPlaysInTurnFromItsStartAndWrapsToOne)
{
    struct Case {
        const char* msg;
        int16_t range; // of the starting draw
        std::vector<std::string> files;
    };
    // Small win starts at 49, so it plays 49, 50, then wraps to 1; super plays misc/3 through
    // misc/7 and then misc/3 again, while about plays misc/2 each time.
    const std::vector<Case> cases = {
        {"big win", 35, {"big win/35.wav", "big win/1.wav", "big win/2.wav"}},
        {"small win", 50, {"small win/49.wav", "small win/50.wav", "small win/1.wav"}},
        {"nothing", 65, {"nothing/65.wav", "nothing/1.wav"}},
        {"reset creds", 31, {"reset creds/31.wav", "reset creds/1.wav"}},
        {"surrender", 10, {"surrender/10.wav", "surrender/1.wav"}},
        {"super", 5, {"misc/3.wav", "misc/4.wav", "misc/5.wav", "misc/6.wav", "misc/7.wav",
                      "misc/3.wav"}},
        {"about", 5, {"misc/2.wav", "misc/2.wav"}},
    };
    // The value queued for each case's range; for big win, 35 plays first and then wraps to 1.
    const std::map<std::string, int16_t> start = {{"big win", 35}, {"small win", 49},
                                                  {"nothing", 65}, {"reset creds", 31},
                                                  {"surrender", 10}, {"super", 1}, {"about", 1}};
    // The fixture's recorder is shared by every case, so paths accumulate; seen is where this
    // case's plays begin.
    size_t seen = 0;
    for (const Case& c : cases) {
        StackedSource stacked;
        stacked.queue(c.range, start.at(c.msg));
        auto m = manager(stacked.source());
        for (size_t i = 0; i < c.files.size(); ++i)
            m->pumpTheJam(soundCategoryId(c.msg));
        const auto paths = played(*m);
        ASSERT_EQ(paths.size(), seen + c.files.size()) << c.msg;
        for (size_t i = 0; i < c.files.size(); ++i)
            EXPECT_EQ(paths[seen + i], sound(c.files[i])) << c.msg << " #" << i;
        seen = paths.size();
    }
    EXPECT_TRUE(store.writes.empty()) << "only the start-up and quitting numbers are stored";
}

TEST_F(SoundManagerTest, RequestsInQuickSuccessionEachPlayTheirOwnFile)
{
    StackedSource stacked;
    // Big win starts at 30 and reset creds at 1; every other draw falls back to the seeded
    // generator.
    stacked.queue(35, 30);
    stacked.queue(31, 1);
    auto m = manager(stacked.source());
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        m->pumpTheJam(soundCategoryId("big win"));
        // Big win wraps after 35: i = 5 gives (30 + 5 - 1) % 35 + 1 = 35, and i = 6 gives 1.
        expected.push_back(sound("big win/" + std::to_string((30 + i - 1) % 35 + 1) + ".wav"));
        m->pumpTheJam(soundCategoryId("reset creds"));
        expected.push_back(sound("reset creds/" + std::to_string(i + 1) + ".wav"));
    }
    EXPECT_EQ(played(*m), expected);
    // Every play here, unlike quitting, runs in the background.
    for (const auto& play : audio.recorded())
        EXPECT_NE(play.thread, std::this_thread::get_id());
}

// Requests travel as categories; a name is a category only exactly as the table writes it.
TEST(SoundCategoryNames, UnknownOrMiscasedNameIsNoCategory)
{
    // Differences in case, spacing, a trailing backslash or space, an empty name, or a partial
    // name all throw.
    for (const char* msg : {"Big Win", "big  win", "STARTUP", "quitting\\", "startup ", "", "win",
                            "misc", "Quitting"})
        EXPECT_THROW(soundCategoryId(msg), std::invalid_argument) << msg;
    // Each name in the table maps to an id and back to the same entry.
    for (const SoundCategory& category : soundCategories)
        EXPECT_EQ(soundCategory(soundCategoryId(category.name)).name, category.name);
}

TEST(SoundManagerClosing, StopsTheBackgroundSoundAndIgnoresLaterRequests)
{
    FakeStore store;
    // Each play blocks until it is cancelled, like a long clip.
    cRecordingAudio audio(/*holdUntilCancelled=*/true);
    frmSoundManager m(store, audio, root, StackedSource().source());
    m.setPlayStatus(true);
    m.pumpTheJam(soundCategoryId("startup"));
    audio.waitForPlays(1);
    m.setPlayStatus(false); // switching off lets the current sound go on
    m.setPlayStatus(true);
    m.pumpTheJam(soundCategoryId("about")); // a new sound cuts the previous one short
    audio.waitForPlays(2);
    m.close();
    const auto plays = audio.recorded();
    ASSERT_EQ(plays.size(), 2u);
    // The first play is cancelled by the about sound, the second by close.
    EXPECT_TRUE(plays[0].cancelled);
    EXPECT_TRUE(plays[1].cancelled);

    // After close, even quitting, which otherwise plays on the calling thread, records nothing.
    m.pumpTheJam(soundCategoryId("big win"));
    m.pumpTheJam(soundCategoryId("quitting"));
    EXPECT_EQ(audio.recorded().size(), 2u);
    m.close();
}

// A language plays its own clips and, clip by clip, English where it has none: a language with no
// folder at all, and one whose folder lacks a clip.
TEST_F(SoundManagerTest, ALanguageWithoutItsOwnClipFallsBackToEnglish)
{
    namespace fs = std::filesystem;
    // The process id keeps the folder apart from other test runs on the same machine.
    const fs::path game = fs::temp_directory_path() / ("tanvaro-voices-" + std::to_string(::getpid()));
    fs::remove_all(game);
    // English clips sit directly under Sounds; French has only its own start-up clip and big win
    // 2, and German has no folder at all.
    for (const char* clip : {"startup/1.wav", "quitting/1.wav", "big win/1.wav", "big win/2.wav",
                             "fr/startup/1.wav", "fr/big win/2.wav"}) {
        fs::create_directories((game / "Sounds" / clip).parent_path());
        // The recording backend never opens the files, so a few bytes are enough to make each clip
        // exist.
        std::ofstream(game / "Sounds" / clip) << "RIFF";
    }
    const auto in = [&](const std::string& clip) { return (game / "Sounds" / clip).string(); };
    struct Case {
        const char* language;
        std::vector<std::string> heard; // startup, big win 1, big win 2, quitting
    };
    const std::vector<Case> cases = {
        {"de", {in("startup/1.wav"), in("big win/1.wav"), in("big win/2.wav"), in("quitting/1.wav")}},
        {"fr", {in("fr/startup/1.wav"), in("big win/1.wav"), in("fr/big win/2.wav"), in("quitting/1.wav")}},
        {"en", {in("startup/1.wav"), in("big win/1.wav"), in("big win/2.wav"), in("quitting/1.wav")}},
    };
    for (const Case& c : cases) {
        cRecordingAudio heard;
        // The previous case advanced both numbers, so each language starts again from clip 1.
        store.startup = 1;
        store.quitting = 1;
        StackedSource stacked;
        stacked.queue(35, 1); // big win from its first clip
        frmSoundManager m(store, heard, game, stacked.source());
        m.setLanguage(c.language);
        m.setPlayStatus(true);
        m.pumpTheJam(soundCategoryId("startup"));
        // Each wait lets the background play reach the backend before the next request is sent.
        heard.waitForPlays(1);
        m.pumpTheJam(soundCategoryId("big win"));
        heard.waitForPlays(2);
        m.pumpTheJam(soundCategoryId("big win"));
        heard.waitForPlays(3);
        m.pumpTheJam(soundCategoryId("quitting"));
        m.close();
        EXPECT_EQ(heard.paths(), c.heard) << c.language;
    }
    fs::remove_all(game);
}
