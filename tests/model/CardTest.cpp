/*
 * Checks that a card prints as its value followed by a suit letter, that values above 10 are face
 * cards and 1 is the ace, and that BJ_utils::initDeck lays a 52-card reference deck suit by suit:
 * position i holds suit i / 13 + 1 and value i % 13 + 1, each with deck value 0.
 */
#include "CardFixtures.h"
#include "model/BJ_utils.h"
#include "model/cCard.h"

#include <gtest/gtest.h>

TEST(Card, ToStringIsValueThenSuitLetter)
{
    struct Row {
        int16_t value, suit;
        const char* text;
    };
    // Suits 0 and 5 lie outside 1 to 4, and they print as the empty string whatever the value.
    for (const Row& row : {Row{1, 1, "1s"}, Row{10, 2, "10h"}, Row{13, 4, "13c"}, Row{7, 3, "7d"},
                           Row{5, 0, ""}, Row{5, 5, ""}}) {
        const cCard card(row.value, row.suit);
        EXPECT_EQ(card.toString(), row.text) << row.value << "/" << row.suit;
    }
}

TEST(Card, FaceCardsAndAce)
{
    for (int16_t v = 1; v <= 13; ++v) {
        const cCard card(v, int16_t{1});
        EXPECT_EQ(card.isFaceCard(), v > 10) << v;
        EXPECT_EQ(card.isAce(), v == 1) << v;
    }
}

TEST(Card, ReferenceDeckIsSuitMajorWithDeckValueZero)
{
    BJ_utils::initDeck();
    EXPECT_EQ(BJ_utils::deck[0].toString(), "1s");
    EXPECT_EQ(BJ_utils::deck[12].toString(), "13s");
    EXPECT_EQ(BJ_utils::deck[13].toString(), "1h");
    EXPECT_EQ(BJ_utils::deck[22].toString(), "10h");
    EXPECT_EQ(BJ_utils::deck[51].toString(), "13c");
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(BJ_utils::deck[i].getSuit(), i / 13 + 1);
        EXPECT_EQ(BJ_utils::deck[i].getValue(), i % 13 + 1);
        EXPECT_EQ(BJ_utils::deck[i].getDeckValue(), 0);
    }
}
