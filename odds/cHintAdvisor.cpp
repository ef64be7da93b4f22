#include "cHintAdvisor.h"

#include "cDealerChancesFile.h"
#include "cPayTable.h"
#include "cUpCardOdds.h"
#include "model/TableRules.h"

#include <array>
#include <cstdio>
#include <cstring>

struct cHintAdvisor::Analysis {
    cDealerChancesFile::Tables dealer;
    // A session's hints and ratings end up reading nearly every page of the prepared file (3 MB)
    // though each reads a part: before each advice the pages read go back to the system, and
    // the ones it wants are read again from the file's cache (tanvaro-hint-bench: the median
    // hint 2 microseconds slower, the 99th percentile 0.1 ms). Dropping them every eight advices
    // instead left 1.2 MB resident at a session's peak.
    std::function<void()> dropPages;

    // The player's side of the analysis for one up card at one bet, kept while the hints ask
    // for the same: later decisions of a deal then find their hands already worked out.
    struct Slot {
        std::unique_ptr<cPayTable> pay;
        std::unique_ptr<cUpCardOdds> odds;
        int up = -1;
        uint64_t used = 0;
    };
    std::array<Slot, 2> slots;
    uint64_t asked = 0;

    Slot& slotFor(const cComposition& full, int maxHands, int upRank, int betSize)
    {
        Slot* oldest = &slots[0];
        for (Slot& s : slots) {
            if (s.odds && s.up == upRank && s.pay->betSize() == betSize) {
                s.used = ++asked;
                return s;
            }
            if (s.used < oldest->used)
                oldest = &s;
        }
        Slot& s = *oldest;
        s.odds.reset();
        s.pay = std::make_unique<cPayTable>(betSize);
        s.odds = std::make_unique<cUpCardOdds>(full, upRank, *s.pay, maxHands, dealer[upRank]);
        s.up = upRank;
        s.used = ++asked;
        return s;
    }
};

namespace {

// The first entry of a table worked out again by this program's dealer rule: a file made by a
// build whose rules differ is refused instead of advising by the other rules. (The checksum has
// already shown the file to be as it was written.)
bool agreesWithTheRules(const cDealerTotals& table, const cComposition& full, int up)
{
    if (table.packedKeys().empty())
        return true;
    const uint64_t key = table.packedKeys()[0];
    cComposition unseen = full;
    unseen.remove(up);
    for (int r = 0; r < cComposition::ranks; ++r) {
        const int out = static_cast<int>((key >> (5 * r)) & 31);
        if (out > unseen.count(r))
            return false;
        for (int k = 0; k < out; ++k)
            unseen.remove(r);
    }
    if (key >> (5 * cComposition::ranks) != 0 || unseen.count(up) < 0)
        return false;
    const cDealerOdds::Totals again =
        cDealerOdds::finalTotals(unseen, up, up == cComposition::ace);
    return std::memcmp(&again, &table.packedTotals()[0], sizeof again) == 0;
}

} // namespace

const char* cHintAdvisor::preparedFileName()
{
    return TANVARO_HINT_DATA_NAME;
}

cHintAdvisor::cHintAdvisor(std::string preparedFile)
    : cHintAdvisor(cComposition::shoe(TableRules::decks), TableRules::maxHands, std::move(preparedFile))
{
}

cHintAdvisor::cHintAdvisor(const cComposition& shoe, int maxHands, std::string preparedFile)
    : full(shoe), maxHands(maxHands), preparedFile(std::move(preparedFile)),
      report([](const std::string& text) { std::fprintf(stderr, "tanvaro: %s\n", text.c_str()); }),
      analysis(std::make_unique<Analysis>())
{
}

cHintAdvisor::~cHintAdvisor() = default;

bool cHintAdvisor::expectsFile(bool look)
{
    if (preparedFile.empty() || fileFailed.load(std::memory_order_acquire))
        return false;
    if (!look || ready())
        return true;
    std::unique_lock lock(preparing, std::try_to_lock);
    std::string error;
    if (!lock.owns_lock() || fileFailed.load(std::memory_order_acquire) || ready()
        || cDealerChancesFile::check(preparedFile, full, maxHands, error))
        return !fileFailed.load(std::memory_order_acquire);
    reject(error);
    return false;
}

void cHintAdvisor::reject(const std::string& error)
{
    fileFailed.store(true, std::memory_order_release);
    if (report)
        report("the hint's prepared file " + preparedFile + " cannot be used: " + error
               + "; the dealer's chances will be worked out instead");
}

bool cHintAdvisor::readFile()
{
    if (!expectsFile())
        return false;
    std::string error;
    std::optional<cDealerChancesFile::Tables> tables =
        cDealerChancesFile::read(preparedFile, full, maxHands, error, &analysis->dropPages);
    if (tables) {
        // Behind an ace (the dealer peeks) and a ten-value card: a quarter of a million
        // instructions each, where every up card would cost ten times that.
        for (int up : {cComposition::ace, cComposition::tenValue})
            if (tables && !agreesWithTheRules(*(*tables)[up], full, up)) {
                error = "it was made by other rules of the dealer's play";
                tables.reset();
            }
    }
    if (!tables) {
        analysis->dropPages = nullptr;
        reject(error);
        return false;
    }
    analysis->dealer = std::move(*tables);
    prepared.store(true, std::memory_order_release);
    return true;
}

bool cHintAdvisor::load()
{
    if (ready())
        return true;
    std::unique_lock lock(preparing, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    return ready() || readFile();
}

void cHintAdvisor::prepare(const std::atomic<bool>* stop)
{
    if (ready())
        return;
    std::lock_guard lock(preparing);
    if (ready() || readFile())
        return;
    // Running the analysis once visits every hand the player can reach against each up card and
    // leaves the dealer's chances for all of them; its own results are dropped. Any pay table
    // reaches the same hands.
    const cPayTable pay(TableRules::defaultBet);
    cDealerChancesFile::Tables dealer;
    for (int up = 0; up < cComposition::ranks; ++up) {
        if (stop && stop->load(std::memory_order_relaxed))
            return;
        cUpCardOdds odds(full, up, pay, maxHands);
        odds.run();
        odds.dealerTotals()->compact();
        dealer[up] = odds.dealerTotals();
    }
    analysis->dealer = std::move(dealer);
    prepared.store(true, std::memory_order_release);
}

void cHintAdvisor::forget()
{
    std::lock_guard lock(working);
    for (Analysis::Slot& s : analysis->slots) {
        s.odds.reset();
        s.pay.reset();
        s.up = -1;
    }
}

const cDealerTotals* cHintAdvisor::dealerTotals(int upRank) const
{
    return ready() ? analysis->dealer[upRank].get() : nullptr;
}

bool cHintAdvisor::save(const std::string& path, std::string& error) const
{
    if (!ready()) {
        error = "the dealer's chances are not prepared";
        return false;
    }
    return cDealerChancesFile::write(path, full, maxHands, analysis->dealer, error);
}

std::optional<cHint> cHintAdvisor::advise(const cHintPosition& position)
{
    if (!ready() || position.hand.size() < 2)
        return std::nullopt;
    std::lock_guard lock(working);
    if (analysis->dropPages)
        analysis->dropPages();
    const int up = cComposition::rankOf(position.up);
    Analysis::Slot& slot = analysis->slotFor(full, maxHands, up, position.betSize);
    cUpCardOdds& odds = *slot.odds;

    const cCard& first = position.hand[0];
    const cCard& second = position.hand[1];
    const bool pair = position.hand.size() == 2 && first.rank() == second.rank();
    double stand = 0, hit = 0, doubleDown = 0, split = 0;
    cHint hint;

    if (!position.fromSplit && position.hand.size() == 2) {
        const OddsSuits suits = suitsOf(first, second);
        const OddsChoice c = odds.firstDecision(cComposition::rankOf(first),
                                                cComposition::rankOf(second), suits, pair);
        stand = c.stand;
        hit = c.hit;
        doubleDown = c.doubleDown;
        split = c.split;
        if (up == cComposition::ace && !position.blackjackUnknown) {
            // Insurance has been bought and lost: the table now knows the dealer holds no
            // blackjack, which the first decision counted as a lost bet.
            const double bj = c.dealerBlackjack;
            auto known = [bj](double v) { return (v + bj) / (1 - bj); };
            stand = known(stand);
            hit = known(hit);
            doubleDown = known(doubleDown);
            split = known(split);
        }
        if (position.insuranceOffered)
            hint.insurance = c.insurance;
    } else {
        cUpCardOdds::Counts counts{};
        for (const cCard& card : position.hand)
            ++counts[cComposition::rankOf(card)];
        const int splitRank = position.fromSplit ? cComposition::rankOf(first) : -1;
        const cUpCardOdds::Node node = odds.laterDecision(counts, splitRank);
        stand = node.stand;
        hit = node.hit;
        doubleDown = node.doubleDown;
        if (pair && position.canSplit)
            split = odds.splitAgain(cComposition::rankOf(first), position.hands + 1);
    }

    auto offer = [&](bool offered, OddsAction action, double value) {
        if (!offered)
            return;
        if (hint.entries.empty() || value > hint.valueOf(hint.best))
            hint.best = action;
        hint.entries.push_back({action, value});
    };
    offer(position.canStand, OddsAction::Stand, stand);
    offer(position.canHit, OddsAction::Hit, hit);
    offer(position.canDouble, OddsAction::Double, doubleDown);
    offer(position.canSplit && pair, OddsAction::Split, split);
    offer(position.canSurrender, OddsAction::Surrender, slot.pay->surrenderRefund() - 1);
    if (hint.entries.empty())
        return std::nullopt;
    return hint;
}
