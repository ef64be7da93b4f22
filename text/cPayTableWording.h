#pragma once

#include "model/TableRules.h"

#include <string>
#include <vector>

// The rows of the bonus pay table, worded once from the rules table: the picture tool draws them
// and the window gives them to assistive tools. Every row says what its hands return, the bet
// included, exactly as the table pays it ("returns 3 × bet"; a ratio such as 3:2 would read as a
// win on top of the bet). Plain C++, so that the picture tool needs nothing of the window.
class cPayTableWording {
public:
    // How the picture inks the card ranks named in a row's hand.
    enum class Ranks { Plain, Red, Alternating };

    // A run of a row's return line; an amount is inked blue and bold in the picture.
    struct Piece {
        std::string text;
        bool amount = false;
    };

    struct Row {
        std::string hand; // "Spades 6-7-8 or 7-7-7"
        Ranks ranks = Ranks::Plain;
        std::vector<Piece> shown; // "returns " "3 × bet"
        std::string spoken;       // the whole row as a sentence
    };

    static std::vector<Row> rows()
    {
        using namespace TableRules;
        using K = BonusKind;
        // Rows that name two hands are true only while both hands pay alike.
        static_assert(bonus(K::SixSevenEightSpades).pays == bonus(K::SevenSevenSevenSpades).pays);
        static_assert(bonus(K::SixSevenEightSuited).pays == bonus(K::SevenSevenSevenSuited).pays);
        static_assert(bonus(K::SixSevenEight).pays == bonus(K::SevenSevenSeven).pays);
        static_assert(sevensAgainstSeven.hand == K::SevenSevenSevenSuited);
        static_assert(sevensAgainstSeven.dealerUpCard == Rank::Seven);

        const auto& prize = sevensAgainstSeven;
        const std::string small = std::to_string(prize.smallPrize);
        const std::string large = std::to_string(prize.largePrize);
        const std::string from = std::to_string(prize.largePrizeFromBet);
        return {
            {"Suited 7-7-7, not spades, dealer 7 up", Ranks::Red,
             {{"returns "}, {small, true}, {", or "}, {large, true}, {" at bets of " + from + "+"}},
             "Suited 7-7-7, not spades, against a dealer's 7 up returns " + small +
                 " credits, or " + large + " at bets of " + from + " or more."},
            multipleRow("Spades 6-7-8 or 7-7-7", Ranks::Plain, bonus(K::SixSevenEightSpades).pays),
            multipleRow("Suited 6-7-8 or 7-7-7, not spades", Ranks::Red,
                        bonus(K::SixSevenEightSuited).pays),
            multipleRow("Mixed 6-7-8 or 7-7-7", Ranks::Alternating, bonus(K::SixSevenEight).pays),
            multipleRow("6-card 21", Ranks::Plain, bonus(K::SixCard21).pays),
            multipleRow("7 or more card 21", Ranks::Plain, bonus(K::SevenCard21).pays),
            multipleRow("5-card 21", Ranks::Plain, bonus(K::FiveCard21).pays),
        };
    }

    // Every row, one sentence each.
    static std::string spoken()
    {
        std::string text;
        for (const Row& row : rows())
            text += (text.empty() ? "" : " ") + row.spoken;
        return text;
    }

private:
    // "3", "1.5": a return as a multiple of the bet.
    static std::string multiple(TableRules::Return r)
    {
        const std::string whole = std::to_string(r.halves / 2);
        return r.halves % 2 == 0 ? whole : whole + ".5";
    }

    static Row multipleRow(const std::string& hand, Ranks ranks, TableRules::Return pays)
    {
        const std::string times = multiple(pays);
        return {hand, ranks, {{"returns "}, {times + " \u00d7 bet", true}},
                hand + (hand.find(',') == std::string::npos ? " returns " : ", returns ") + times +
                    " times the bet."};
    }
};
