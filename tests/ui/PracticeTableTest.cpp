// The practice table in the main window: it plays apart from the real table and gives it back
// exactly as it was, the settings file and the record untouched to the byte.
#include "RecordAnswers.h"
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "app/cDealHistory.h"
#include "app/cSettingsStore.h"
#include "table/cPracticeTable.h"
#include "ui/MainWindow.h"

#include <QCryptographicHash>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QByteArray hashOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "(absent)";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Everything of the real table Leave practice must give back.
struct RealState {
    int16_t credits, bet, level, cardsRemaining;
    std::vector<bool> inShoe;
    QByteArray settings, record, journal;
    long deals;
    bool operator==(const RealState&) const = default;
};

TEST(PracticeTable, PlaysApartAndGivesTheRealTableBackUntouched)
{
    ensureApplication();
    TestCards cards;
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("settings.ini"));
    const QString recordPath = dir.filePath(QStringLiteral("history.sqlite"));
    {
        cSettingsStore seed(settingsPath);
        seed.writeBalance(750);
        seed.writeSoundLevel(3);
    }
    cSettingsStore store(settingsPath);
    FakeSound sound;
    StackedSource stacked({"13s", "13h", "9d", "12d"});
    MainWindow window(store, sound, stacked.source(), cards.root());
    cDealHistory history(recordPath, window.backgroundLane(), [](const QString&) {});
    QStringList messages;
    window.setMessagePresenter([&messages](const QString& m) { messages << m; });
    window.setDealHistory(&history);
    ASSERT_TRUE(window.Form_Load());
    // A real deal (a win on 20 against 19), then a bet of 25.
    window.cmdPlay_Click();
    window.cmdStand_Click();
    for (int i = 0; i < 3; ++i)
        window.cmdBetUp_Click();

    auto snapshot = [&] {
        written(history);
        cTableController& real = window.controller();
        RealState s{real.getCredits(), real.getBetSize(), real.getSoundLevel(),
                    real.getShoe().getCardsRemaining(), {}, hashOf(settingsPath), hashOf(recordPath),
                    hashOf(recordPath + QStringLiteral("-wal")), figuresOf(history).allTime.deals};
        for (int p = 0; p < cShoe::laidPositions; ++p)
            s.inShoe.push_back(real.getShoe().isInShoe(p));
        return s;
    };
    const RealState before = snapshot();
    ASSERT_EQ(before.credits, 760);
    ASSERT_EQ(before.bet, 25);
    ASSERT_EQ(before.level, 3);
    ASSERT_EQ(before.deals, 1);

    sound.requests.clear();
    window.startPractice(cPracticeDrill(cPracticeDrill::Kind::HardAgainstLow, 10, cSeededRandom(4)));
    // The start-up clip's turn is kept in the settings file: practice asks for no start-up clip.
    EXPECT_TRUE(std::find(sound.requests.begin(), sound.requests.end(), "startup") == sound.requests.end());
    ASSERT_NE(window.practiceTable(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tanvaro \u2014 Practice"));
    EXPECT_EQ(window.lblPracticeBalance->text(), QStringLiteral("Practice balance: 1000"));
    EXPECT_EQ(window.lblPracticeCount->text(),
              QStringLiteral("Practice: 0 of 0 decisions best, 0.0 credits given up"));
    EXPECT_TRUE(window.coaching().isOn());
    EXPECT_TRUE(window.cmdLeavePractice->isVisibleTo(&window));
    for (QPushButton* real : {window.cmdCashOut, window.cmdReset, window.cmdStatistics})
        EXPECT_FALSE(real->isVisibleTo(&window)) << real->objectName().toStdString();

    // Three practice deals, each from hard 12 to 16 against 2 to 6, doubled down to move money.
    for (int deal = 0; deal < 3; ++deal) {
        window.cmdPlay_Click();
        const cHand& hand = window.controller().getPlayerHand();
        const int total = hand.handValue();
        EXPECT_TRUE(total >= 12 && total <= 16 && !hand.isSoft()) << total;
        EXPECT_FALSE(window.cmdLeavePractice->isEnabled()) << "not while a deal is in play";
        window.cmdDoubleDown_Click();
        while (window.controller().isDealInProgress())
            window.cmdStand_Click();
    }
    EXPECT_EQ(window.practiceTable()->dealsDealt(), 3);
    // A balance of its own: three deals at 10 keep it within 60 of 1000, far from the real 760.
    EXPECT_NEAR(window.controller().getCredits(), 1000, 60);
    EXPECT_EQ(window.controller().getBetSize(), 10);
    EXPECT_EQ(window.lblPracticeBalance->text(),
              QStringLiteral("Practice balance: %1").arg(window.controller().getCredits()));
    // A sound level chosen in practice is practice's own.
    window.cboPlaySounds->setCurrentIndex(0);
    window.cboPlaySounds_Validate();
    EXPECT_EQ(window.controller().getSoundLevel(), 0);

    window.cmdLeavePractice_Click();
    EXPECT_EQ(window.practiceTable(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Practice over (Hard 12 to 16 against 2 to 6): 3 deals")))
        << messages[0].toStdString();
    EXPECT_EQ(window.practiceSummary(), messages[0]);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tanvaro"));
    EXPECT_FALSE(window.coaching().isOn()) << "the real setting, off, is back";
    EXPECT_EQ(window.cboPlaySounds->currentIndex(), before.level);
    EXPECT_FALSE(window.cmdLeavePractice->isVisibleTo(&window));
    for (QPushButton* real : {window.cmdCashOut, window.cmdReset, window.cmdStatistics})
        EXPECT_TRUE(real->isVisibleTo(&window)) << real->objectName().toStdString();
    EXPECT_TRUE(snapshot() == before) << "balance, bet, level, shoe, settings file and record as they were";

    // The real table plays on from where it was.
    stacked.stack("13c");
    stacked.stack("12h");
    stacked.stack("9c");
    stacked.stack("12s");
    window.cmdPlay_Click();
    window.cmdStand_Click();
    written(history);
    EXPECT_EQ(figuresOf(history).allTime.deals, 2);
    EXPECT_EQ(window.controller().getCredits(), 760 + 25);
}

} // namespace
