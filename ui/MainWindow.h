#pragma once

// Qt's headers first: moc cannot read <concepts> (model/RandomSource.h) unless Qt has read it.
#include <QString>
#include <QWidget>

#include "model/RandomSource.h"
#include "table/ITableHost.h"
#include "table/TableControls.h"
#include "table/cPracticeDrill.h"
#include "text/cTableNarrator.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

enum class CoachPlay : uint8_t; // odds/cCoachJudge.h
class cAnnouncer;
class cBackgroundLane;
class cCoach;
class cControlsFollower;
class cDealerPacing;
class cPictureShelf;
class cPracticeRoom;
class cPracticeTable;
class cSpokenTable;
class cTableBackdrop;
class cWindowDialogs;
class frmStrategy;
class cStrategyChart;
class cHintAdvisor;
class cHintBubble;
class IDealHistory;
class cTableController;
class cTableFrame;
class ISettingsStore;
class ISoundRequests;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The game's one window: the card table with its fixed layout. Every button hands off to the
// table controller; after each handler (and at every forced repaint inside one) the widgets are
// brought in line with the controller's description of the controls. The window itself only
// routes: its rooms do the work, each given the services it needs (cWindowBuilder builds the
// controls, cControlsFollower keeps them in line, cPictureShelf holds the pictures, cTableBackdrop
// paints the felt, cDealerPacing holds the dealer's pace, cSpokenTable speaks, cPracticeRoom
// keeps the practice table, cWindowDialogs opens the windows over the table).
class MainWindow : public QWidget, public ITableHost {
    Q_OBJECT
public:
    using MessageFn = std::function<void(const QString&)>;

    // `assetRoot` is the folder that holds "Cards"; `random` deals the shoe.
    MainWindow(ISettingsStore& store, ISoundRequests& sound, RandomSource random,
               const QString& assetRoot, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads every picture and sets the table up for the first deal. False when a picture could
    // not be read; the player has then been told which file, and the program should end.
    bool Form_Load();

    // Where message boxes go (tests record them instead of showing them).
    void setMessagePresenter(MessageFn presenter);
    // Runs when the window closes, by Cash Out or by the close box: closes the sound manager.
    void setUnloadHandler(std::function<void()> handler) { onUnload = std::move(handler); }

    cTableController& controller() { return *table; }
    // Where the table's news is spoken to screen readers.
    cAnnouncer& announcer();
    // The player's record: every deal goes to it, and the Statistics window shows it.
    void setDealHistory(IDealHistory* history);
    // The window's background lane, which the record's work shares; closed as the window closes.
    cBackgroundLane& backgroundLane() { return *lane; }
    // The live game draws each deal's cards ahead (from a source that cannot be replayed), so
    // that the record keeps what deals it again.
    void drawAhead();
    const QString& assetRoot() const { return assets; }
    // The Strategy window, once it has been opened; and the coach.
    frmStrategy* strategyWindow() const;
    cCoach& coaching() { return *coach; }
    // The F1 hint's advisor, reading its prepared data from the asset folder when first asked.
    // The program's one: the record rates each deal's play by it too (DecisionRater).
    const std::shared_ptr<cHintAdvisor>& hintAdvisor() const { return advisor; }

    // The practice table: the window plays it in place of the real table until Leave practice,
    // which gives the real table back as it was. An empty drill is told and starts nothing.
    void startPractice(cPracticeDrill drill);
    void leavePractice();
    cPracticeTable* practiceTable() const;
    // The line Leave practice showed last.
    const QString& practiceSummary() const;
    // The strategy chart of a bet, from the file the build made; null when it cannot be read.
    std::shared_ptr<const cStrategyChart> chartFor(int bet);

    // The accessible description of what a picture place shows ("Ace of spades", "Win").
    static QString describe(const Picture& picture);

    // ITableHost
    void repaintNow() override;
    void sleepMs(int milliseconds) override;
    void messageBox(const char* wording, const std::vector<std::string>& arguments) override;
    // A message already in the player's language (the record's, say), shown the same way.
    void messageBox(const QString& text);
    bool showResetBalanceDialog() override;
    void closeWindow() override;

    // Controls, named as their object names. Control arrays are named "<array>_<index>".
    cTableFrame* Frame2;
    QLabel* picDealerResults;
    std::vector<QLabel*> dealerCard;
    cTableFrame* Frame1;
    QLabel* picResults;
    std::vector<QLabel*> playerCard;

    QLabel* lblDealerTotal;
    QLabel* lblPlayerTotal1;
    QLabel* lblCurrentBet;
    QLabel* lblLastWin;
    QLabel* lblCredits;
    QPushButton* cmdReset;
    QLabel* lblSplitHeader;
    QComboBox* cboPlaySounds;
    QLabel* picBonus;
    cTableFrame* frmShoe;
    QProgressBar* pbShoe;
    QPushButton* cmdPlay;
    QPushButton* cmdHit;
    QPushButton* cmdStand;
    QPushButton* cmdDoubleDown;
    QPushButton* cmdSurrender;
    QPushButton* cmdSplit;
    QPushButton* cmdInsurance;
    QPushButton* cmdBetUp;
    QLabel* lblBet;
    QPushButton* cmdBetDown;
    QPushButton* cmdCashOut;
    QPushButton* cmdSpeed;
    QPushButton* cmdAbout;
    QPushButton* cmdStatistics;
    QPushButton* cmdStrategy;
    QPushButton* cmdLeavePractice;
    QLabel* lblPracticeBalance;
    QLabel* lblPracticeCount;

    std::array<cTableFrame*, TableControls::smallFrames> frmSmallHand;
    std::array<QLabel*, TableControls::smallFrames * TableControls::smallPlaces> splitPic;
    std::array<std::vector<QLabel*>, TableControls::smallFrames> splitPicExtra;
    std::array<QLabel*, TableControls::smallFrames> splitTotal;

signals:
    // A picture that passed start-up's check turned out damaged when it was decoded, after the
    // window appeared. The player has been told as a failed start-up tells it; the program
    // should end as it does then.
    void startUpFailed();
    // The first frame has been painted and handed to the screen. Work the first frame does not
    // show (the sound device, the record) waits for this.
    void firstFrameShown();

public slots:
    void cmdPlay_Click();
    void cmdHit_Click();
    void cmdStand_Click();
    void cmdDoubleDown_Click();
    void cmdSurrender_Click();
    void cmdSplit_Click();
    void cmdInsurance_Click();
    void cmdSpeed_Click();
    void cmdBetUp_Click();
    void cmdBetDown_Click();
    void cmdReset_Click();
    void cmdCashOut_Click();
    void cmdAbout_Click();
    void cmdStatistics_Click();
    void cmdStrategy_Click();
    void cmdLeavePractice_Click();
    // F3: the coach on or off.
    void toggleCoach();
    void cboPlaySounds_Validate();
    // F2: the whole table, spoken.
    void readTable();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets follow the controls of the table played.
    void applyControls();
    // The end of every table handler: the widgets follow the controls, and when the handler held
    // the user-interface thread, the input the player made meanwhile is discarded.
    void afterHandler();
    // Plays `played` from now on: the hint, the news and the Strategy window read it.
    void playOn(cTableController& played);
    void reportUnreadablePicture(const QString& error);
    void tell(cTableNarrator::Action action);
    void speak(const QString& text);
    // A decision, put to the coach first; it may play another or none.
    void decide(CoachPlay chosen);
    void play(CoachPlay play);

    ISettingsStore& store;
    ISoundRequests& sound;
    QString assets;
    // The window's slow work, off this thread; closed with the window.
    std::unique_ptr<cBackgroundLane> lane;
    std::unique_ptr<cTableBackdrop> backdrop;
    std::unique_ptr<cTableController> realTable;
    cTableController* table = nullptr; // the table played: the real one, or practice's
    std::unique_ptr<cDealerPacing> pacing;
    std::unique_ptr<cWindowDialogs> dialogs;
    std::unique_ptr<cPictureShelf> pictures;
    std::unique_ptr<cControlsFollower> follower;
    std::unique_ptr<cPracticeRoom> practice;
    IDealHistory* history = nullptr;
    std::function<void()> onUnload;
    bool firstFramePainted = false;
    cSpokenTable* spoken = nullptr;
    std::shared_ptr<cHintAdvisor> advisor;
    cHintBubble* hint = nullptr;
    cCoach* coach = nullptr;
};
