// Real playback through SDL2, with SDL's "disk" driver writing what would be heard to a raw file
// (signed 16-bit in the backend's format: mono at 22050 Hz, the game's clips' own).
#include "sound/SoundCategories.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"

#include "StackedSource.h"
#include "TableFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The backend's device format, which the test clips use by default so their samples reach the
// output unconverted.
constexpr int rate = cSdlAudioBackend::sampleRate;
constexpr int channels = cSdlAudioBackend::channels;

// WAV fields are little-endian, so each writer emits the low byte or half first.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xffff)), put16(out, uint16_t(v >> 16)); }

// A square wave of +-amplitude, 16-bit PCM. In the device's own format its samples reach the
// output unchanged.
void writeWav(const fs::path& path, int16_t amplitude, double seconds, uint32_t fileRate = rate,
              uint16_t fileChannels = channels)
{
    // Creates nested folders such as Sounds/big win on demand.
    fs::create_directories(path.parent_path());
    // Frames are truncated, so 0.3 s at 22050 Hz gives 6615.
    const uint32_t frames = uint32_t(seconds * fileRate);
    const uint32_t frameBytes = 2u * fileChannels;
    std::ofstream out(path, std::ios::binary);
    // The RIFF size is the 36 header bytes after it plus the data bytes, making a 44-byte header
    // in all.
    out.write("RIFF", 4), put32(out, 36 + frames * frameBytes), out.write("WAVEfmt ", 8);
    // A 16-byte fmt chunk: format 1 (PCM), channel count and sample rate, then byte rate, block
    // align and 16 bits per sample.
    put32(out, 16), put16(out, 1), put16(out, fileChannels), put32(out, fileRate);
    put32(out, fileRate * frameBytes), put16(out, uint16_t(frameBytes)), put16(out, 16);
    out.write("data", 4), put32(out, frames * frameBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        // The wave flips every 50 frames and starts negative. Each frame sits at plus or minus the
        // amplitude, so counting samples of that magnitude counts the clip's frames.
        const int16_t v = (i / 50) % 2 ? amplitude : int16_t(-amplitude);
        for (int c = 0; c < fileChannels; ++c)
            put16(out, uint16_t(v));
    }
}

// Each test gets its own folder, named by process id and test name, and SDL's disk driver is
// pointed at out.raw inside it.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("tanvaro-sound-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same name before starting.
        fs::remove_all(dir);
        fs::create_directories(dir);
        output = dir / "out.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    // Removes the clips and the captured output after each test.
    void TearDown() override { fs::remove_all(dir); }

    // Everything written so far, of the first channel.
    std::vector<int16_t> heard() const
    {
        // Reads whole frames only and keeps the first channel of each. A trailing partial frame is
        // dropped, and an absent file gives an empty list.
        std::ifstream in(output, std::ios::binary);
        std::vector<int16_t> samples;
        int16_t frame[channels];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
            samples.push_back(frame[0]);
        return samples;
    }

    // Each test gives its clips distinct amplitudes, so this counts one clip's frames apart from
    // any other sound.
    static long framesOf(const std::vector<int16_t>& samples, int16_t amplitude)
    {
        return std::count_if(samples.begin(), samples.end(),
                             [&](int16_t s) { return s == amplitude || s == -amplitude; });
    }

    // Index of the first sample at the amplitude, or -1 if there is none. With lastOf, the span
    // equals the frame count only if the clip played without a gap.
    static long firstOf(const std::vector<int16_t>& samples, int16_t amplitude)
    {
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i] == amplitude || samples[i] == -amplitude)
                return long(i);
        return -1;
    }

    // Scans from the end, and returns -1 when no sample matches.
    static long lastOf(const std::vector<int16_t>& samples, int16_t amplitude)
    {
        for (size_t i = samples.size(); i-- > 0;)
            if (samples[i] == amplitude || samples[i] == -amplitude)
                return long(i);
        return -1;
    }

    // How many complete alerts the output holds.
    static int alertsIn(const std::vector<int16_t>& samples)
    {
        // alertSamples is interleaved, so only its first channel is kept to match what heard
        // returns.
        std::vector<int16_t> alert;
        const std::vector<int16_t> interleaved = cSdlAudioBackend::alertSamples();
        for (size_t i = 0; i < interleaved.size(); i += channels)
            alert.push_back(interleaved[i]);
        int count = 0;
        auto from = samples.begin();
        // Counts non-overlapping matches by moving past each alert found.
        while ((from = std::search(from, samples.end(), alert.begin(), alert.end())) != samples.end()) {
            ++count;
            from += long(alert.size());
        }
        return count;
    }

    // Polls every 5 ms for up to 10 s, and returns false if the condition never held.
    bool waitUntil(const std::function<bool()>& condition) const
    {
        for (auto deadline = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms))
            if (condition())
                return true;
        return false;
    }

    fs::path dir;
    fs::path output;
};

} // namespace

// Once the backend is destroyed, all 6615 frames must be in the output in one unbroken run, with
// no alert.
TEST_F(SdlAudioBackendTest, ClipSamplesReachTheOutput)
{
    writeWav(dir / "clip.wav", 6000, 0.3);
    {
        cSdlAudioBackend audio;
        audio.playFile((dir / "clip.wav").string(), {});
    }
    const auto samples = heard();
    EXPECT_EQ(framesOf(samples, 6000), long(0.3 * rate));
    EXPECT_EQ(lastOf(samples, 6000) - firstOf(samples, 6000) + 1, long(0.3 * rate));
    EXPECT_EQ(alertsIn(samples), 0);
}

// Checks that a stereo 44100 Hz clip is resampled to the device format without changing its length
// or level.
TEST_F(SdlAudioBackendTest, AClipInAnotherFormatIsConvertedToTheDeviceFormat)
{
    // A clip in stereo at 44100 Hz (the game's are mono at 22050 Hz, the device's format):
    // converted, it lasts as long, and a steady level between the square wave's edges comes out at
    // that level.
    const double seconds = 0.4;
    writeWav(dir / "stereo.wav", 5000, seconds, 44100, 2);
    {
        cSdlAudioBackend audio;
        audio.playFile((dir / "stereo.wav").string(), {});
    }
    const auto samples = heard();
    // The first and last nonzero samples bound the converted clip, whose length must be within 5
    // ms of 0.4 s.
    const long first = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }) - samples.begin();
    const long last =
        samples.rend() - std::find_if(samples.rbegin(), samples.rend(), [](int16_t s) { return s != 0; }) - 1;
    ASSERT_LT(first, long(samples.size()));
    EXPECT_NEAR(double(last - first + 1) / rate, seconds, 0.005);
    // Within a few samples of the clip's level over most of it: only the edges are smoothed.
    const long level = std::count_if(samples.begin() + first, samples.begin() + last, [](int16_t s) {
        return std::abs(std::abs(int(s)) - 5000) <= 50;
    });
    EXPECT_GT(level, long(0.6 * seconds * rate));
    EXPECT_EQ(alertsIn(samples), 0);
}

// The long clip plays on its own thread, and the short one is started only after the long clip's
// first samples are heard.
TEST_F(SdlAudioBackendTest, SecondSoundCutsTheFirstShort)
{
    writeWav(dir / "long.wav", 4000, 3.0);
    writeWav(dir / "short.wav", 12000, 0.3);
    long longFramesAtCut = 0;
    {
        cSdlAudioBackend audio;
        std::atomic<bool> longReturned{false};
        std::thread first([&] {
            audio.playFile((dir / "long.wav").string(), {});
            longReturned = true;
        });
        ASSERT_TRUE(waitUntil([&] { return framesOf(heard(), 4000) > 0; }));
        longFramesAtCut = framesOf(heard(), 4000);
        audio.playFile((dir / "short.wav").string(), {});
        // The first call must have returned by the time the second returns, so the cut sound's
        // caller is not left waiting.
        EXPECT_TRUE(longReturned) << "the first sound's player still waits";
        first.join();
    }
    const auto samples = heard();
    EXPECT_EQ(framesOf(samples, 12000), long(0.3 * rate));
    // Less than half of the 3 s clip may sound, and it must end before the short clip begins.
    EXPECT_LT(framesOf(samples, 4000), long(1.5 * rate));
    EXPECT_LT(lastOf(samples, 4000), firstOf(samples, 12000)) << "the two sounds overlap";
    EXPECT_GT(longFramesAtCut, 0);
}

TEST_F(SdlAudioBackendTest, ClosingTheManagerStopsTheBackgroundSoundWithin100ms)
{
    // The startup category's first numbered clip, under the manager's base folder.
    writeWav(dir / "Sounds/startup/1.wav", 4000, 3.0);
    FakeStore store;
    cSdlAudioBackend audio;
    long framesAtClose = 0;
    {
        frmSoundManager manager(store, audio, dir, StackedSource().source());
        manager.setPlayStatus(true);
        manager.pumpTheJam(soundCategoryId("startup"));
        ASSERT_TRUE(waitUntil([&] { return framesOf(heard(), 4000) > 0; }));
        framesAtClose = framesOf(heard(), 4000);
        const auto start = std::chrono::steady_clock::now();
        // close itself must return within 100 ms while the clip is still playing.
        manager.close();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    }
    // Let the device go on writing for a while: nothing more of the clip may come.
    std::this_thread::sleep_for(300ms);
    const long framesAfter = framesOf(heard(), 4000);
    // After 300 ms more, no more than a tenth of a second (2205 frames) may follow what was heard
    // at close, and never the whole clip.
    EXPECT_LE(framesAfter, framesAtClose + rate / 10);
    EXPECT_LT(framesAfter, long(3.0 * rate));
}

TEST_F(SdlAudioBackendTest, MissingOrCorruptFilePlaysTheAlertAndTheNumberAdvances)
{
    // big win 1 is missing, 2 is not a WAV, 3 is a good clip.
    fs::create_directories(dir / "Sounds/big win");
    // A RIFF header with the WAVE tag but junk where the chunks should be.
    std::ofstream(dir / "Sounds/big win/2.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunk and more junk";
    writeWav(dir / "Sounds/big win/3.wav", 7000, 0.2);
    StackedSource stacked;
    stacked.queue(35, 1);
    FakeStore store;
    cSdlAudioBackend audio;
    frmSoundManager manager(store, audio, dir, stacked.source());
    manager.setPlayStatus(true);

    // Each request plays the category's next number. File 1 is absent and file 2 is junk, so each
    // gives one more alert. File 3 then plays in full, 0.2 × 22050 = 4410 frames.
    manager.pumpTheJam(soundCategoryId("big win"));
    EXPECT_TRUE(waitUntil([&] { return alertsIn(heard()) == 1; }));
    manager.pumpTheJam(soundCategoryId("big win"));
    EXPECT_TRUE(waitUntil([&] { return alertsIn(heard()) == 2; }));
    manager.pumpTheJam(soundCategoryId("big win"));
    EXPECT_TRUE(waitUntil([&] { return framesOf(heard(), 7000) == long(0.2 * rate); }));
    manager.close();
}

TEST_F(SdlAudioBackendTest, WithoutAnAudioDeviceOrTheSoundLibrariesTheGameIsSilentAndSaysSoOnce)
{
    writeWav(dir / "clip.wav", 6000, 2.0);
    struct Case {
        const char* name;
        const char* driver; // SDL's audio driver
        const char* sdl;    // null: the installed library
        const char* said;   // what the one message names
    };
    // Three kinds of failure: a driver SDL does not have, a library path that does not load, and a
    // library that loads but lacks SDL's functions.
    const Case cases[] = {
        {"no audio device", "no-such-driver", nullptr, "no audio device"},
        {"no SDL at all", "disk", "libtanvaro-no-such-sdl.so.0", "libtanvaro-no-such-sdl"},
        {"a library that is not SDL", "disk", "libz.so.1", "SDL_SetHint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        // The optional lets each case build the backend with or without a library name inside the
        // loop.
        std::optional<cSdlAudioBackend> audio;
        if (c.sdl)
            audio.emplace(c.sdl);
        else
            audio.emplace();
        ::testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        audio->playFile((dir / "clip.wav").string(), {});
        audio->playFile((dir / "missing.wav").string(), {});
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The 2 s clip must not hold the caller when nothing can be heard.
        EXPECT_LT(elapsed, 1s) << "a silent game does not wait out the clip";
        // Two failed plays must print exactly one line, which names the cause.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // No output file may be created, since no disk device was opened.
        EXPECT_FALSE(fs::exists(output));
    }
}
