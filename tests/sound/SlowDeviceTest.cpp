#include "sound/SoundCategories.h"
#include "StackedSource.h"
#include "TableFakes.h"
#include "cSlowDeviceAudio.h"
#include "sound/frmSoundManager.h"
#include "table/cTableController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

using namespace std::chrono_literals;

// A sound server that takes a second to open the device and a second to stop a sound must never
// hold the window: every request, and every table handler that makes one, returns at once.

namespace {

constexpr auto block = 1000ms;
// Far above the few milliseconds a request takes, far below the block.
constexpr auto atOnce = 200ms;

std::chrono::milliseconds timed(const std::function<void()>& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

} // namespace

TEST(SlowSoundDevice, RequestsReturnAtOnceWhileTheDeviceOpensAndWhileASoundStops)
{
    FakeStore store;
    cSlowDeviceAudio audio(block);
    frmSoundManager m(store, audio, "/game", StackedSource().source());
    m.setPlayStatus(true);

    // The first sound opens the device; the requests made meanwhile do not wait for it.
    EXPECT_LT(timed([&] { m.pumpTheJam(soundCategoryId("startup")); }), atOnce);
    EXPECT_LT(timed([&] { m.pumpTheJam(soundCategoryId("big win")); }), atOnce) << "while the device opens";
    EXPECT_LT(timed([&] { m.setPlayStatus(true); }), atOnce);
    EXPECT_LT(timed([&] { m.pumpTheJam(soundCategoryId("about")); }), atOnce) << "while the device opens";
    audio.waitForPlays(1);
    EXPECT_EQ(audio.paths(), std::vector<std::string>{"/game/Sounds/misc/2.wav"})
        << "only the newest request plays once the device is open";

    // A new sound cuts the one playing short; stopping it takes the server a second.
    EXPECT_LT(timed([&] { m.pumpTheJam(soundCategoryId("surrender")); }), atOnce);
    EXPECT_LT(timed([&] { m.pumpTheJam(soundCategoryId("about")); }), atOnce) << "while a sound stops";
    audio.waitForPlays(2);
    EXPECT_EQ(audio.paths().back(), "/game/Sounds/misc/2.wav");
    m.close();
}

TEST(SlowSoundDevice, TableHandlersReturnAtOnce)
{
    FakeStore store;
    store.balance = 1000;
    store.soundLevel = 5; // every settlement comment is asked for
    cSlowDeviceAudio audio(block);
    frmSoundManager sound(store, audio, "/game", StackedSource().source());
    FakeHost host;
    host.onResetDialog = [&] {
        store.balance = 500;
        return true;
    };
    // A win (20 against 19), then a surrender.
    StackedSource stacked{"9s", "13h", "13d", "12c", "9s", "13h", "13d", "12c"};
    cTableController table(stacked.source(), host, sound, store);

    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"start-up", [&] { table.startUp(); }},
        {"Play", [&] { table.cmdPlay_Click(); }},
        {"Stand", [&] { table.cmdStand_Click(); }},
        {"Reset Balance", [&] { table.cmdReset_Click(); }},
        {"Play", [&] { table.cmdPlay_Click(); }},
        {"Surrender", [&] { table.cmdSurrender_Click(); }},
        {"sound list", [&] { table.cboPlaySounds_Validate(0); }},
    };
    for (const auto& [name, handler] : handlers)
        EXPECT_LT(timed(handler), atOnce) << name;
    EXPECT_EQ(table.getCredits(), 495);
    // The sounds the next requests replaced while the device opened are never heard.
    audio.waitForPlays(1);
    const auto played = audio.paths();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("/game/Sounds/surrender/", 0), 0u) << played[0];
    sound.close();
}
