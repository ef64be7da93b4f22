#pragma once

#include "cComposition.h"
#include "cHint.h"
#include "cHintPosition.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class cDealerTotals;

// The best play at the table, worked out by the analysis for the cards actually held: any number
// of cards, split hands, after insurance. Values assume a newly laid shoe less the hand in play
// and the dealer's up card (and, for a split hand, the other card of its pair), as the analysis
// does; cards of earlier deals and of the other split hands are not counted.
//
// The dealer's chances for every hand the player can reach are the costly part and do not depend
// on the bet. They are prepared once: read from the file the build made (`preparedFile`, a few
// milliseconds), or, without a usable file, worked out by prepare() (about a second of one core),
// which may run on another thread. After that a hint is the player's side of the analysis from
// the position on, at the position's bet.
//
// One advisor serves the whole program, the hint and the record's rating of each deal: advise()
// may be called from several threads (one at a time gets in). The hands worked out for the last
// two up cards and bets asked about are kept, so the two, each asking about its own deal, do not
// undo each other's work.
class cHintAdvisor {
public:
    // The file's name beside the game's pictures and sounds.
    static const char* preparedFileName();
    using Report = std::function<void(const std::string&)>;

    // The game's shoe and hands; with `preparedFile` empty the chances are always worked out.
    explicit cHintAdvisor(std::string preparedFile = {});
    cHintAdvisor(const cComposition& shoe, int maxHands, std::string preparedFile = {});
    ~cHintAdvisor();

    // Where a file that cannot be used is reported, once (by default, on the standard error).
    void setReport(Report report) { this->report = std::move(report); }

    // Ready from the prepared file, if it is usable and no other thread is preparing now. Quick
    // enough for the user-interface thread. A file found unusable is reported and not tried again.
    bool load();
    // Ready by any means: the file if usable, else the whole work. With `stop` set from another
    // thread the work ends early, unprepared. A second thread calling it waits for the first.
    void prepare(const std::atomic<bool>* stop = nullptr);
    bool ready() const { return prepared.load(std::memory_order_acquire); }
    // Whether a prepared file is named and has not been found unusable. With `look`, its header
    // and length are checked (not its contents, which only load() and prepare() read), and a file
    // found missing or wrong is reported as load() reports it.
    bool expectsFile(bool look = false);

    // The hint for a position; nothing before the advisor is ready.
    std::optional<cHint> advise(const cHintPosition& position);
    // Drops the hands worked out for earlier hints (the preparation stays).
    void forget();

    // The prepared chances against one up card (rank index); null before the advisor is ready.
    const cDealerTotals* dealerTotals(int upRank) const;
    // Writes the prepared chances to `path` (see cDealerChancesFile); false with `error` set.
    bool save(const std::string& path, std::string& error) const;

private:
    struct Analysis; // the analysis's classes stay out of the callers' way
    bool readFile(); // with `preparing` held
    void reject(const std::string& error);

    cComposition full;
    int maxHands;
    std::string preparedFile;
    Report report;
    std::atomic<bool> prepared{false};
    std::atomic<bool> fileFailed{false};
    std::mutex preparing; // held while the file is read or the chances worked out
    std::mutex working;   // held by advise() and forget()
    std::unique_ptr<Analysis> analysis;
};
