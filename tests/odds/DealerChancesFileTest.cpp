#include "CardFixtures.h"
#include "odds/cDealerChancesFile.h"
#include "odds/cHintAdvisor.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Positions of every kind against every up card: openings (pairs, soft hands, a bonus start),
// later hands, split hands, insurance offered, insurance lost, two bets.
std::vector<cHintPosition> positions()
{
    std::vector<cHintPosition> list;
    const char* ups[] = {"1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "13s"};
    const std::vector<std::vector<const char*>> hands = {
        {"2s", "2h"}, {"9s", "7h"}, {"1s", "6h"}, {"13s", "13h"}, {"8s", "8h"},
        {"6s", "7s"}, {"1h", "1d"}, {"2s", "3h", "4d"}, {"5s", "2h", "3d", "2c"}};
    for (const char* up : ups) {
        for (const auto& cards : hands) {
            for (int bet : {TableRules::defaultBet, TableRules::maxBet}) {
                cHintPosition p;
                for (const char* c : cards)
                    p.hand.push_back(makeCard(c));
                p.up = makeCard(up);
                p.betSize = bet;
                p.canStand = p.canHit = p.canDouble = true;
                const bool two = cards.size() == 2;
                p.canSplit = two && p.hand[0].rank() == p.hand[1].rank();
                p.canSurrender = two;
                p.insuranceOffered = p.blackjackUnknown = two && p.up.isAce();
                list.push_back(p);
                if (two && p.up.isAce()) { // insurance bought and lost
                    p.insuranceOffered = p.blackjackUnknown = p.canSurrender = false;
                    list.push_back(p);
                }
                if (p.canSplit) { // a split hand drawn to
                    p.fromSplit = true;
                    p.hands = 2;
                    p.hand[1] = makeCard("3c");
                    p.canSplit = p.canSurrender = p.insuranceOffered = false;
                    list.push_back(p);
                }
            }
        }
    }
    return list;
}

// Every entry of `b` is `a`'s, bit for bit, against every up card.
void expectSameData(const cHintAdvisor& a, const cHintAdvisor& b)
{
    for (int up = 0; up < cComposition::ranks; ++up) {
        const cDealerTotals* x = a.dealerTotals(up);
        const cDealerTotals* y = b.dealerTotals(up);
        ASSERT_TRUE(x && y) << up;
        ASSERT_EQ(x->packedKeys().size(), y->packedKeys().size()) << up;
        ASSERT_GT(x->packedKeys().size(), 0u) << up;
        EXPECT_EQ(std::memcmp(x->packedKeys().data(), y->packedKeys().data(), x->packedKeys().size_bytes()), 0) << up;
        EXPECT_EQ(std::memcmp(x->packedTotals().data(), y->packedTotals().data(), x->packedTotals().size_bytes()), 0) << up;
    }
}

// The same hint at every position, every value bit for bit.
void expectSameHints(cHintAdvisor& a, cHintAdvisor& b)
{
    for (const cHintPosition& p : positions()) {
        const auto x = a.advise(p), y = b.advise(p);
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->text(), y->text());
        ASSERT_EQ(x->entries.size(), y->entries.size());
        for (size_t i = 0; i < x->entries.size(); ++i)
            EXPECT_EQ(std::memcmp(&x->entries[i].value, &y->entries[i].value, sizeof(double)), 0)
                << x->text() << " / " << y->text();
        EXPECT_EQ(x->insurance, y->insurance);
    }
}

// The file the build made, read, is what a fresh preparation works out: every entry, and so every
// hint, bit for bit. Reading is on demand: an advisor given the file is not ready until asked.
TEST(DealerChancesFile, TheBuildsFileHoldsExactlyWhatPreparationWorksOut)
{
    cHintAdvisor fresh;
    fresh.prepare();
    cHintAdvisor loaded(TANVARO_HINT_DATA);
    std::vector<std::string> reports;
    loaded.setReport([&](const std::string& text) { reports.push_back(text); });
    EXPECT_TRUE(loaded.expectsFile());
    EXPECT_FALSE(loaded.ready());
    EXPECT_FALSE(loaded.advise(positions().front()).has_value());
    ASSERT_TRUE(loaded.load());
    EXPECT_TRUE(reports.empty()) << reports.front();
    expectSameData(fresh, loaded);
    expectSameHints(fresh, loaded);
}

// A small shoe keeps each preparation short.
class DamagedFileTest : public ::testing::Test {
protected:
    static constexpr int decks = 1;
    static void SetUpTestSuite()
    {
        fresh = new cHintAdvisor(cComposition::shoe(decks), TableRules::maxHands);
        fresh->prepare();
    }
    static void TearDownTestSuite() { delete fresh; }

    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("tanvaro-dealer-chances-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        path = (folder / cHintAdvisor::preparedFileName()).string();
        std::string error;
        ASSERT_TRUE(fresh->save(path, error)) << error;
    }
    void TearDown() override { fs::remove_all(folder); }

    static void patch(const std::string& file, size_t at, const void* bytes, size_t n)
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(n));
    }

    static cHintAdvisor* fresh;
    fs::path folder;
    std::string path;
};

cHintAdvisor* DamagedFileTest::fresh = nullptr;

// A file that cannot be used is said so once, on the report (the standard error in the game),
// naming the file and what is wrong, by the header's look where that shows it, else on reading;
// it is not read again; preparing then works the chances out,
// and the hints are as they would have been. Working the chances out (a second of a core) is done
// after every refusal found on reading, which may have left something half read, and after one
// found by the header's look: the others refuse before anything is read, on the same path.
TEST_F(DamagedFileTest, AnUnusableFileIsReportedOnceAndTheChancesAreWorkedOut)
{
    struct Case {
        const char* name;
        bool headerShows; // found by the header's look, before the file is read
        std::function<void(const std::string&)> damage;
        const char* reason;
    };
    bool preparedAfterHeaderLook = false;
    const auto size = fs::file_size(path);
    const Case cases[] = {
        {"missing", true, [](const std::string& f) { fs::remove(f); }, "no such file"},
        {"cut inside the header", true, [](const std::string& f) { fs::resize_file(f, 100); }, "too short"},
        {"cut short", true, [size](const std::string& f) { fs::resize_file(f, size - 8); }, "does not match its sizes"},
        {"longer", true, [size](const std::string& f) { fs::resize_file(f, size + 56); }, "does not match its sizes"},
        {"wrong magic", true, [](const std::string& f) { patch(f, 0, "PNG", 3); }, "not a file of the dealer's chances"},
        {"another version", true, [](const std::string& f) { const uint32_t v = 99; patch(f, 8, &v, 4); }, "another version"},
        {"a changed total", false, [size](const std::string& f) { patch(f, size - 5, "\x7f", 1); }, "checksum"},
        {"a changed key", false, [](const std::string& f) { patch(f, 160, "\x01", 1); }, "checksum"},
        {"a changed size", true, [](const std::string& f) { const uint64_t n = 1; patch(f, 96, &n, 8); }, "does not match its sizes"},
        {"another shoe", true,
         [](const std::string& f) {
             cHintAdvisor other(cComposition::shoe(2), TableRules::maxHands);
             other.prepare();
             std::string error;
             ASSERT_TRUE(other.save(f, error)) << error;
         },
         "another shoe"},
        {"other rules", false, // consistent, checksum and all, but not this dealer's rule
         [](const std::string& f) {
             cDealerChancesFile::Tables tables;
             for (int up = 0; up < cComposition::ranks; ++up) {
                 tables[up] = std::make_shared<cDealerTotals>();
                 tables[up]->add(0, {0.5, 0.1, 0.1, 0.1, 0.1, 0.1});
                 tables[up]->compact();
             }
             std::string error;
             ASSERT_TRUE(cDealerChancesFile::write(f, cComposition::shoe(decks), TableRules::maxHands,
                                                   tables, error)) << error;
         },
         "other rules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(fresh->save(path, error)) << error;
        c.damage(path);
        cHintAdvisor advisor(cComposition::shoe(decks), TableRules::maxHands, path);
        std::vector<std::string> reports;
        advisor.setReport([&](const std::string& text) { reports.push_back(text); });
        EXPECT_EQ(advisor.expectsFile(true), !c.headerShows);
        EXPECT_EQ(reports.size(), c.headerShows ? 1u : 0u);
        EXPECT_FALSE(advisor.load());
        EXPECT_FALSE(advisor.ready());
        EXPECT_FALSE(advisor.load());
        EXPECT_FALSE(advisor.expectsFile());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(path), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
        if (c.headerShows && preparedAfterHeaderLook)
            continue;
        preparedAfterHeaderLook = preparedAfterHeaderLook || c.headerShows;
        advisor.prepare();
        ASSERT_TRUE(advisor.ready());
        EXPECT_EQ(reports.size(), 1u);
        expectSameData(*fresh, advisor);
    }
}

// Written and read back: the same entries, found by the same searches; prepare() on an advisor
// with a good file reads it rather than working anything out.
TEST_F(DamagedFileTest, AnIntactFileReadsBackAsWritten)
{
    cHintAdvisor advisor(cComposition::shoe(decks), TableRules::maxHands, path);
    advisor.prepare();
    ASSERT_TRUE(advisor.ready());
    expectSameData(*fresh, advisor);
    for (int up = 0; up < cComposition::ranks; ++up) {
        const cDealerTotals& t = *advisor.dealerTotals(up);
        for (size_t i = 0; i < t.packedKeys().size(); i += 97)
            EXPECT_EQ(t.find(t.packedKeys()[i]), &t.packedTotals()[i]);
    }
    expectSameHints(*fresh, advisor);
}

// The resident size, in kB, of the mapping of this process that holds `address` (0 when none does).
long residentKbAround(const void* address)
{
    std::ifstream maps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        unsigned long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2)
            inside = at >= from && at < to;
        else if (inside && line.rfind("Rss:", 0) == 0)
            return std::atol(line.c_str() + 4);
    }
    return 0;
}

// The pages the searches have read can leave the program's memory; the tables then read back the
// same, from the file. Every entry is searched for, so nearly every page is resident before.
TEST_F(DamagedFileTest, SearchedPagesLeaveMemoryAndReadBackTheSame)
{
    std::string error;
    std::function<void()> dropPages;
    auto tables = cDealerChancesFile::read(path, cComposition::shoe(decks), TableRules::maxHands, error, &dropPages);
    ASSERT_TRUE(tables) << error;
    ASSERT_TRUE(dropPages);
    auto searchAll = [&] {
        for (int up = 0; up < cComposition::ranks; ++up) {
            const cDealerTotals& t = *(*tables)[up];
            const cDealerTotals& f = *fresh->dealerTotals(up);
            ASSERT_EQ(t.packedKeys().size(), f.packedKeys().size());
            for (size_t i = 0; i < t.packedKeys().size(); ++i) {
                const auto* found = t.find(f.packedKeys()[i]);
                ASSERT_NE(found, nullptr);
                ASSERT_EQ(std::memcmp(found, &f.packedTotals()[i], sizeof *found), 0) << up << " " << i;
            }
        }
    };
    const void* mapped = (*tables)[0]->packedKeys().data();
    searchAll();
    const long before = residentKbAround(mapped);
    const long bytes = static_cast<long>(fs::file_size(path));
    EXPECT_GE(before * 1024, bytes * 9 / 10);
    dropPages();
    EXPECT_LE(residentKbAround(mapped), 8);
    searchAll();
    EXPECT_GT(residentKbAround(mapped), 8);
    // Once the tables are gone, dropping is harmless.
    tables.reset();
    dropPages();
}

// One advisor for the hint and the record's rater, each on its thread: both may prepare at once
// (one does the work, a missing file reported once), and hints asked from both at once are the
// hints asked one at a time.
TEST_F(DamagedFileTest, TwoThreadsShareOneAdvisor)
{
    fs::remove(path);
    cHintAdvisor shared(cComposition::shoe(decks), TableRules::maxHands, path);
    std::atomic<int> reports{0};
    shared.setReport([&](const std::string&) { ++reports; });
    std::thread other([&] { shared.prepare(); });
    shared.prepare();
    other.join();
    EXPECT_TRUE(shared.ready());
    EXPECT_EQ(reports.load(), 1);

    const std::vector<cHintPosition> all = positions();
    std::vector<std::string> expected;
    for (const cHintPosition& p : all)
        expected.push_back(fresh->advise(p)->text());
    auto askAll = [&](bool backwards, std::vector<std::string>& got) {
        got.resize(all.size());
        for (size_t k = 0; k < all.size(); ++k) {
            const size_t i = backwards ? all.size() - 1 - k : k;
            const auto hint = shared.advise(all[i]);
            got[i] = hint ? hint->text() : "none";
        }
    };
    std::vector<std::string> forwards, backwards;
    std::thread rater([&] { askAll(true, backwards); });
    askAll(false, forwards);
    rater.join();
    EXPECT_EQ(forwards, expected);
    EXPECT_EQ(backwards, expected);
}

} // namespace
