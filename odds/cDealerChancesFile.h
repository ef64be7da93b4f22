#pragma once

#include "cComposition.h"
#include "cDealerTotals.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The dealer's chances against every up card, as the hint's advisor prepares them, kept in a file
// so the game need not work them out on every start. The file is laid out as the tables are in
// memory, so reading it is mapping it: nothing is parsed or copied, and only the pages the hints
// search become the program's memory (the checksum reads the file through a small buffer).
//
// Layout, every number little-endian, everything 8-byte aligned:
//   header   magic "TNVDLRv\n", u32 version, u32 ranks, u32 doubles per entry, u32 hands at
//            most, u32 shoe[ranks] (cards of each rank), u64 entries[ranks] (per up card),
//            u64 checksum (of the header before it and of everything after it)
//   then for each up card in rank order: u64 keys[entries], sorted; f64 totals[entries][6]
class cDealerChancesFile {
public:
    using Tables = std::array<std::shared_ptr<cDealerTotals>, cComposition::ranks>;
    static constexpr uint32_t version = 1;

    // Writes the packed entries of every table (through a temporary file renamed into place, so
    // a reader never meets half a file). False, with `error` saying why, when it cannot.
    static bool write(const std::string& path, const cComposition& shoe, int maxHands,
                      const Tables& tables, std::string& error);

    // Whether the file is there and its header and length are right, without reading the rest:
    // what read() finds before it verifies the checksum. False with `error` saying why.
    static bool check(const std::string& path, const cComposition& shoe, int maxHands,
                      std::string& error);

    // The tables of the file, made for `shoe` and `maxHands`, over the mapped file. Nothing, with
    // `error` saying why, when the file is missing, damaged, or made for another table. With
    // `dropPages`, it is given what lets the pages the searches have read leave the program's
    // memory (read again from the file when next searched; a no-op once the tables are gone).
    static std::optional<Tables> read(const std::string& path, const cComposition& shoe,
                                      int maxHands, std::string& error,
                                      std::function<void()>* dropPages = nullptr);
};
