#include "MainWindow.h"

#include "TableAccessibility.h"
#include "cAssetLocator.h"
#include "cCoach.h"
#include "cControlsFollower.h"
#include "cDealerPacing.h"
#include "cHintBubble.h"
#include "cPictureShelf.h"
#include "cPracticeRoom.h"
#include "cSpokenTable.h"
#include "cTableBackdrop.h"
#include "cWindowBuilder.h"
#include "cWindowDialogs.h"
#include "cWindowLook.h"
#include "frmStrategy.h"
#include "lane/cBackgroundLane.h"
#include "model/BJ_utils.h"
#include "odds/cHintAdvisor.h"
#include "table/IDealHistory.h"
#include "table/ISoundRequests.h"
#include "table/cPracticeTable.h"
#include "table/cTableController.h"
#include "text/cPracticeWording.h"
#include "text/cTableWording.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

// How often sounds play, from none to every one.
const char* const soundLevelItems[] = {
    QT_TRANSLATE_NOOP("MainWindow", "0 - Mute"), QT_TRANSLATE_NOOP("MainWindow", "1 - Little"),
    QT_TRANSLATE_NOOP("MainWindow", "2 - A Bit"), QT_TRANSLATE_NOOP("MainWindow", "3 - Some"),
    QT_TRANSLATE_NOOP("MainWindow", "4 - More"), QT_TRANSLATE_NOOP("MainWindow", "5 - Always!")};

} // namespace

MainWindow::MainWindow(ISettingsStore& store, ISoundRequests& sound, RandomSource random, const QString& assetRoot,
                       QWidget* parent)
    : QWidget(parent), store(store), sound(sound), assets(assetRoot)
{
    cAssetLocator::initResources();
    TableAccessibility::install();
    // Reading the system's font configuration, which the first text drawn would otherwise do on
    // this thread, goes to the lane while the controls are built; so do the felt and the pay table.
    lane = std::make_unique<cBackgroundLane>();
    lane->post(QStringLiteral("fonts"), [] {
        QFontDatabase::families();
        return QVariant();
    });
    backdrop = std::make_unique<cTableBackdrop>(*this, *lane);
    realTable = std::make_unique<cTableController>(std::move(random), *this, sound, store);
    table = realTable.get();
    pacing = std::make_unique<cDealerPacing>();
    dialogs = std::make_unique<cWindowDialogs>(*this, assets);
    pictures = std::make_unique<cPictureShelf>(*this, *lane, [this](const QString& error) {
        // Told as a failed start-up tells it.
        reportUnreadablePicture(error);
        emit startUpFailed();
    });

    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tanvaro"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(cWindowLook::defaultFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(599, 600);
    cWindowBuilder::build(*this);
    backdrop->setPayTablePlace(picBonus);
    follower = std::make_unique<cControlsFollower>(*this, *pictures);
    // Statistics opens only when a record is kept (setDealHistory).
    cmdStatistics->setEnabled(false);
    advisor = std::make_shared<cHintAdvisor>(
        QDir(assets).filePath(QString::fromUtf8(cHintAdvisor::preparedFileName())).toStdString());
    hint = new cHintBubble(*this, *table, *cmdHit, *lane, advisor);
    coach = new cCoach(store, advisor, *this);
    practice = std::make_unique<cPracticeRoom>(*this, sound, advisor, assets);
    cWindowBuilder::buildPractice(*this);

    // What the table says to screen readers: each action's news, the hint, the coach, the sound
    // level and the dealer's pace as they change, and F2 for the whole table.
    spoken = new cSpokenTable(*this);
    hint->setAnnouncer([this](const QString& text) { speak(text); });
    auto* readAll = new QShortcut(QKeySequence(Qt::Key_F2), this);
    readAll->setContext(Qt::WindowShortcut);
    connect(readAll, &QShortcut::activated, this, &MainWindow::readTable);
    auto* coachKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    coachKey->setContext(Qt::WindowShortcut);
    connect(coachKey, &QShortcut::activated, this, &MainWindow::toggleCoach);
    connect(coach, &cCoach::switched, this, [this](bool on) {
        if (frmStrategy* strategy = dialogs->strategyWindow())
            strategy->setCoach(on);
        speak(on ? tr("Coach on") : tr("Coach off"));
    });
    connect(cboPlaySounds, &QComboBox::activated, this, [this](int) {
        speak(cboPlaySounds->accessibleName() + QStringLiteral(": ") + cboPlaySounds->currentText());
    });
    applyControls();
}

MainWindow::~MainWindow()
{
    // Before anything its work was given goes.
    lane->close();
}

void MainWindow::setMessagePresenter(MessageFn presenter) { dialogs->setMessagePresenter(std::move(presenter)); }
cAnnouncer& MainWindow::announcer() { return spoken->announcer(); }
frmStrategy* MainWindow::strategyWindow() const { return dialogs->strategyWindow(); }
cPracticeTable* MainWindow::practiceTable() const { return practice->table(); }
const QString& MainWindow::practiceSummary() const { return practice->summary(); }
std::shared_ptr<const cStrategyChart> MainWindow::chartFor(int bet) { return practice->chartFor(bet); }
QString MainWindow::describe(const Picture& picture) { return cPictureShelf::describe(picture); }

void MainWindow::setDealHistory(IDealHistory* dealHistory)
{
    history = dealHistory;
    table->setDealLog(dealHistory);
    cmdStatistics->setEnabled(history != nullptr);
}

void MainWindow::drawAhead() { realTable->setDrawAhead(true); }

void MainWindow::reportUnreadablePicture(const QString& error)
{
    dialogs->message(tr("Tanvaro cannot start: a picture it needs is missing or cannot be "
                        "read.\r\n\r\n%1\r\n\r\nReinstalling the game puts it back.")
                         .arg(error));
}

bool MainWindow::Form_Load()
{
    // The sound manager is already up (the window is given it); then the reference deck, the
    // pictures, and the table itself.
    BJ_utils::initDeck();
    QString error;
    if (!pictures->check(assets, &error)) {
        reportUnreadablePicture(error);
        return false;
    }

    table->startUp();
    pacing->forget(); // its repaint comes before the window is shown
    spoken->observe(table->engine());

    cboPlaySounds->clear();
    for (const char* item : soundLevelItems)
        cboPlaySounds->addItem(tr(item));
    cboPlaySounds->setCurrentIndex(table->getSoundLevel());

    applyControls();
    if (!follower->focusRequested())
        cmdBetUp->setFocus();
    return true;
}

void MainWindow::applyControls()
{
    follower->apply(*table, practice->table());
}

void MainWindow::afterHandler()
{
    applyControls();
    if (frmStrategy* strategy = dialogs->strategyWindow())
        strategy->follow(table->engine());
    pacing->release();
}

void MainWindow::playOn(cTableController& played)
{
    hint->dismiss();
    table = &played;
    hint->follow(*table);
    spoken->observe(table->engine());
}

// ---------------------------------------------------------------------------------------------
// Practice

void MainWindow::startPractice(cPracticeDrill drill)
{
    if (practice->table() || table->isDealInProgress())
        return;
    if (drill.empty()) {
        dialogs->message(cPracticeWording::noPositions(drill.kind()));
        return;
    }
    // The advisor rates practice decisions: its preparation starts now, on the lane.
    hint->dismiss();
    hint->prepare();
    cPracticeTable& opened = practice->start(std::move(drill), realTable->getSoundLevel());
    playOn(opened.table());
    coach->practise(&opened.settings());
    setWindowTitle(cPracticeWording::title());
    afterHandler();
    speak(cPracticeWording::title() + QStringLiteral(". ") + lblPracticeCount->text());
}

void MainWindow::cmdLeavePractice_Click()
{
    if (practice->table() && !table->isDealInProgress())
        leavePractice();
}

void MainWindow::leavePractice()
{
    if (!practice->table())
        return;
    playOn(*realTable);
    coach->practise(nullptr);
    practice->leave();
    sound.setPlayStatus(table->getSoundLevel() > 0);
    cboPlaySounds->setCurrentIndex(table->getSoundLevel());
    setWindowTitle(QStringLiteral("Tanvaro"));
    afterHandler();
    cmdPlay->setFocus(Qt::OtherFocusReason);
    dialogs->message(practice->summary());
}

// ---------------------------------------------------------------------------------------------
// ITableHost

void MainWindow::repaintNow()
{
    pacing->held();
    // Paints what the controls changed, at once, and handles no input: a place just shown posts
    // an UpdateLater of its own, which must be delivered before this window's pending update
    // request paints the changed places (and nothing else of the table).
    applyControls();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::sleepMs(int milliseconds)
{
    pacing->pause(milliseconds);
}

void MainWindow::messageBox(const char* wording, const std::vector<std::string>& arguments)
{
    messageBox(cTableWording::message(wording, arguments));
}

void MainWindow::messageBox(const QString& text)
{
    // A message from inside a handler is about the table as it now stands: show that behind it,
    // and let no key pressed during the dealer's drawing dismiss it unread.
    applyControls();
    pacing->release();
    spoken->dialogOpened();
    dialogs->message(text);
}

bool MainWindow::showResetBalanceDialog()
{
    spoken->dialogOpened();
    return dialogs->resetBalance(store);
}

void MainWindow::closeWindow()
{
    close();
}

// ---------------------------------------------------------------------------------------------
// The buttons and keys

using Told = cTableNarrator::Action;

void MainWindow::cmdPlay_Click()
{
    // Each practice deal starts from the drill's next position; after the last, practice ends.
    if (practice->table() && !table->isDealInProgress() && !practice->table()->prepareDeal()) {
        leavePractice();
        return;
    }
    table->cmdPlay_Click();
    afterHandler();
    tell(Told::Play);
}
void MainWindow::cmdHit_Click() { decide(CoachPlay::Hit); }
void MainWindow::cmdStand_Click() { decide(CoachPlay::Stand); }
void MainWindow::cmdDoubleDown_Click() { decide(CoachPlay::Double); }
void MainWindow::cmdSurrender_Click() { decide(CoachPlay::Surrender); }
void MainWindow::cmdSplit_Click() { decide(CoachPlay::Split); }
void MainWindow::cmdInsurance_Click() { decide(CoachPlay::Insurance); }

void MainWindow::decide(CoachPlay chosen)
{
    bool asked = false;
    const auto made = coach->vet(chosen, table->engine(), asked);
    if (asked)
        spoken->dialogOpened(); // the news waits until the table is the active window again
    if (made)
        play(*made);
}

void MainWindow::play(CoachPlay made)
{
    switch (made) {
    case CoachPlay::Hit: table->cmdHit_Click(); afterHandler(); tell(Told::Hit); break;
    case CoachPlay::Stand: table->cmdStand_Click(); afterHandler(); tell(Told::Stand); break;
    case CoachPlay::Double: table->cmdDoubleDown_Click(); afterHandler(); tell(Told::DoubleDown); break;
    case CoachPlay::Surrender: table->cmdSurrender_Click(); afterHandler(); tell(Told::Surrender); break;
    case CoachPlay::Split: table->cmdSplit_Click(); afterHandler(); tell(Told::Split); break;
    case CoachPlay::Insurance: table->cmdInsurance_Click(); afterHandler(); tell(Told::Insurance); break;
    }
}

void MainWindow::toggleCoach()
{
    coach->setOn(!coach->isOn());
}

void MainWindow::cmdBetUp_Click() { table->cmdBetUp_Click(); afterHandler(); tell(Told::BetUp); }
void MainWindow::cmdBetDown_Click() { table->cmdBetDown_Click(); afterHandler(); tell(Told::BetDown); }
void MainWindow::cmdReset_Click()
{
    if (practice->table())
        return;
    table->cmdReset_Click();
    afterHandler();
    tell(Told::Reset);
}

void MainWindow::cmdSpeed_Click()
{
    table->cmdSpeed_Click();
    afterHandler();
    // The button's own name says the pace when it takes the focus; a change of the focused
    // button's name is not spoken, so the new pace is announced.
    speak(cmdSpeed->accessibleName() + QLatin1Char('.'));
}

void MainWindow::cmdCashOut_Click()
{
    // The controller closes the window itself once the balance and the level are stored.
    if (practice->table())
        return;
    table->cmdCashOut_Click();
    afterHandler();
}

void MainWindow::cmdAbout_Click() { dialogs->about(sound); }

void MainWindow::cmdStatistics_Click()
{
    if (!history || practice->table())
        return;
    auto chosen = dialogs->statistics(*history, !table->isDealInProgress(),
                                      [this] { return practice->chartFor(table->getBetSize()); });
    if (chosen)
        startPractice(std::move(*chosen));
}

void MainWindow::cmdStrategy_Click() { dialogs->strategy(*coach, table->engine()); }

void MainWindow::cboPlaySounds_Validate()
{
    const int position = cboPlaySounds->currentIndex();
    if (position >= 0)
        table->cboPlaySounds_Validate(static_cast<int16_t>(position));
}

void MainWindow::tell(cTableNarrator::Action action) { spoken->tell(action, table->engine()); }
void MainWindow::readTable() { spoken->readAll(table->engine()); }
void MainWindow::speak(const QString& text) { spoken->speak(text); }

// ---------------------------------------------------------------------------------------------
// Window events

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboPlaySounds && event->type() == QEvent::FocusOut) {
        // Opening the list's own drop-down or switching to another program is not leaving it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cboPlaySounds_Validate();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    if (!firstFramePainted) {
        firstFramePainted = true;
        // Once the first frame is out: the pictures it does not show decode, and the program
        // starts what it held back (firstFrameShown).
        QTimer::singleShot(0, this, [this] {
            pictures->startLoading();
            // The program's icon, which every window shows: read after the first frame, which
            // does not show it.
            if (QGuiApplication::windowIcon().isNull())
                QGuiApplication::setWindowIcon(cAssetLocator::windowIcon());
            emit firstFrameShown();
        });
    }
    backdrop->paint(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    backdrop->showing();
    QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Form_Unload: the close box stores nothing; Cash Out has stored before it got here.
    if (onUnload)
        onUnload();
    event->accept();
    lane->close();
}
