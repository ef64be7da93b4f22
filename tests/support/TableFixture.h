#pragma once

#include "StackedSource.h"
#include "TableFakes.h"
#include "table/cTableController.h"

#include <gtest/gtest.h>

#include <string>

// A table with a stacked shoe and fake collaborators. Cards are dealt in the order they are
// stacked: the dealer's hole card, the player's first card, the dealer's up card, the player's
// second card, then every later draw.
struct StackedTable {
    StackedTable(std::initializer_list<const char*> cards = {})
        : table(stacked.source(), host, sound, store)
    {
        stack(cards);
    }

    void start(int16_t balance = 1000, int16_t level = 1)
    {
        store.balance = balance;
        store.soundLevel = level;
        table.startUp();
        sound.requests.clear();
    }

    void stack(std::initializer_list<const char*> cards)
    {
        for (const char* card : cards)
            stacked.stack(card);
    }

    // Sets the bet size by the bet buttons, from the 10 of start-up.
    void setBet(int16_t bet)
    {
        while (table.getBetSize() < bet)
            table.cmdBetUp_Click();
        while (table.getBetSize() > bet)
            table.cmdBetDown_Click();
    }

    const TableControls& ui() const { return table.controls(); }
    std::string credits() const { return ui().lblCredits.caption; }
    std::string lastWin() const { return ui().lblLastWin.caption; }
    PictureRole result() const { return ui().picResults.picture.role; }

    // The table is back between deals, with the bet buttons as the bet size allows.
    void expectBettingState() const
    {
        EXPECT_TRUE(ui().cmdPlay.visible);
        EXPECT_FALSE(ui().cmdHit.enabled);
        EXPECT_FALSE(ui().cmdStand.enabled);
        EXPECT_FALSE(ui().cmdDoubleDown.enabled);
        EXPECT_FALSE(ui().cmdSurrender.enabled);
        EXPECT_FALSE(ui().cmdSplit.visible);
        EXPECT_FALSE(ui().cmdInsurance.visible);
        EXPECT_TRUE(ui().cmdCashOut.enabled);
        EXPECT_TRUE(ui().cmdReset.enabled);
        EXPECT_EQ(ui().cmdBetUp.enabled, table.getBetSize() != 100);
        EXPECT_EQ(ui().cmdBetDown.enabled, table.getBetSize() != 5);
        EXPECT_EQ(ui().focus, FocusTarget::cmdPlay);
        EXPECT_FALSE(table.isDealInProgress());
    }

    StackedSource stacked;
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    cTableController table;
};

class TableTest : public ::testing::Test, public StackedTable {};
