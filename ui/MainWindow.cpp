#include "MainWindow.h"

#include "TableAccessibility.h"
#include "cAssetLocator.h"
#include "cCachedControlStyle.h"
#include "cHintBubble.h"
#include "cInputFence.h"
#include "cPayTableWording.h"
#include "cSoundLevelList.h"
#include "cTableFrame.h"
#include "cValueBox.h"
#include "cWindowLook.h"
#include "frmAbout.h"
#include "frmResetBalance.h"
#include "frmStatistics.h"
#include "model/BJ_utils.h"
#include "table/ISettingsStore.h"
#include "table/ISoundRequests.h"
#include "table/cTableController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <future>
#include <utility>
#include <cmath>

namespace {

constexpr int cardWidth = 93;
constexpr int cardHeight = 136;
constexpr int cardTop = 16;
constexpr int cardFrameWidth = 340;
constexpr int cardMargin = 8;
constexpr int smallWidth = 17;
constexpr int smallHeight = 33;
constexpr int smallTop = 16;
constexpr int smallFirstLeft = 8;
constexpr int smallLastLeft = 104;
constexpr int smallStep = 16;

constexpr std::array<int, TableControls::cardPlaces> dealerLefts{8, 32, 56, 80, 104, 128, 152, 176};
constexpr std::array<int, TableControls::cardPlaces> playerLefts{8, 33, 58, 84, 109, 134, 159, 184};

const char* const soundLevelItems[] = {"0 - Mute", "1 - Little", "2 - A Bit",
                                       "3 - Some", "4 - More",   "5 - Always!"};

// The result pictures in the order they are read at start-up. The three long-hand 21s share a
// picture but are read separately, so each keeps a picture of its own.
struct ResultPictureFile {
    PictureRole role;
    const char* file;
};
constexpr ResultPictureFile resultPictureFiles[] = {
    {PictureRole::Back, "back.gif"},
    {PictureRole::Win, "win.gif"},
    {PictureRole::Lose, "lose.gif"},
    {PictureRole::Push, "push.gif"},
    {PictureRole::Blackjack, "blackjack.gif"},
    {PictureRole::NoBlackjack, "NO_blackjack.gif"},
    {PictureRole::Surrender, "surrender.gif"},
    {PictureRole::Busted, "busted.gif"},
    {PictureRole::Bonus678, "678.gif"},
    {PictureRole::Bonus678Spades, "678spades.gif"},
    {PictureRole::Bonus678Suited, "678suited.gif"},
    {PictureRole::Bonus777, "777.gif"},
    {PictureRole::Bonus777Spades, "777spades.gif"},
    {PictureRole::Bonus777Suited, "777suited.gif"},
    {PictureRole::Bonus7sVs7, "7svs7.gif"},
    {PictureRole::Bonus5Card21, "5card21.gif"},
    {PictureRole::Bonus6Card21, "5card21.gif"},
    {PictureRole::Bonus7Card21, "5card21.gif"},
};

QString toQt(const std::string& text)
{
    return QString::fromStdString(text);
}

// A value box: red on white, centred, no border; `caption` says what its number is.
QLabel* makeValueBox(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                     const QString& caption)
{
    auto* label = new cValueBox(caption, parent);
    label->setText(text);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(cWindowLook::valueFont());
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, cWindowLook::valueRed());
    label->setPalette(pal);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place,
                        const QString& caption, const QString& toolTip = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setStyle(cCachedControlStyle::shared());
    button->setGeometry(place);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

void applyCaption(QLabel* label, const CaptionControl& control)
{
    const QString text = toQt(control.caption);
    if (label->text() != text)
        label->setText(text);
    label->setVisible(control.visible);
}

// Buttons change in two passes, first everything that becomes available, then everything that
// goes away: a focused button that is hidden hands the focus on down the tab order, and it should
// land on a button of the new state rather than wander into the sound list.
enum class ButtonPass { Gaining, Losing };

void applyButton(QPushButton* button, const ButtonControl& control, ButtonPass pass)
{
    if (pass == ButtonPass::Gaining) {
        const QString text = toQt(control.caption);
        if (button->text() != text)
            button->setText(text);
        if (control.enabled)
            button->setEnabled(true);
        if (control.visible)
            button->setVisible(true);
    } else {
        if (!control.enabled)
            button->setEnabled(false);
        if (!control.visible)
            button->setVisible(false);
    }
}

// The dealer's pace in words, for assistive tools: the button shows it only as arrows.
QString paceName(int dealSpeed)
{
    if (dealSpeed <= 0)
        return QStringLiteral("fast");
    return dealSpeed <= 100 ? QStringLiteral("medium") : QStringLiteral("slow");
}

// Lefts for a row of `count` places: the designed places while they suffice; a longer hand is
// fanned out with a step that keeps its last card inside the frame.
std::vector<int> fanLefts(size_t count, const std::array<int, TableControls::cardPlaces>& design,
                          int designStep)
{
    std::vector<int> lefts;
    if (count <= design.size()) {
        lefts.assign(design.begin(), design.begin() + static_cast<long>(count));
        return lefts;
    }
    const double room = cardFrameWidth - 2 * cardMargin - cardWidth;
    const double step = std::min<double>(designStep, room / static_cast<double>(count - 1));
    for (size_t i = 0; i < count; ++i)
        lefts.push_back(cardMargin + static_cast<int>(std::lround(step * static_cast<double>(i))));
    return lefts;
}

} // namespace

MainWindow::MainWindow(ISettingsStore& store, ISoundRequests& sound, RandomSource random,
                       const QString& assetRoot, QWidget* parent)
    : QWidget(parent), store(store), sound(sound), assets(assetRoot)
{
    cAssetLocator::initResources();
    TableAccessibility::install();
    // The felt is the largest picture to decode; it decodes on another core while the controls
    // are built, and is waited for by the first paint. Reading the system's font configuration,
    // which the first text drawn would otherwise do on this thread, goes to another core too.
    const int pictureScale = cCardManager::pictureScale();
    feltDecoded = std::async(std::launch::async, [pictureScale] {
        return cPictureLoader::readyForDisplay(
            cCardManager::readPicture(QStringLiteral(":/tanvaro/background.png"), pictureScale));
    });
    fontsLoaded = std::async(std::launch::async, [] { QFontDatabase::families(); });
    table = std::make_unique<cTableController>(std::move(random), *this, sound, store);
    inputFence = std::make_unique<cInputFence>();
    showMessage = [this](const QString& text) {
        QWidget* owner = QApplication::activeModalWidget();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tanvaro"), text, QMessageBox::Ok,
                        owner ? owner : this);
        box.exec();
    };

    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tanvaro"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/tanvaro/icon.png")));
    setFont(cWindowLook::defaultFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(599, 600);
    buildLayout();
    addStatisticsButton();
    new cHintBubble(*this, *table, *cmdHit);
    applyControls();
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::makePicturePlace(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, cWindowLook::tableGreen());
    label->setPalette(pal);
    return label;
}

void MainWindow::buildLayout()
{
    // Card areas. Within a frame the later card covers the right part of the one before it, and
    // the result picture lies over them all: widgets created later stack in front.
    Frame2 = new cTableFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(31, 83, 340, 161);
    Frame2->setAccessibleName(QStringLiteral("Dealer's cards"));
    for (int i = 0; i < TableControls::cardPlaces; ++i)
        dealerCard.push_back(makePicturePlace(Frame2, QStringLiteral("dealerCard_%1").arg(i),
                                              {dealerLefts[i], cardTop, cardWidth, cardHeight}));
    picDealerResults = makePicturePlace(Frame2, QStringLiteral("picDealerResults"), {16, 96, 141, 51});

    Frame1 = new cTableFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(31, 296, 340, 161);
    Frame1->setAccessibleName(QStringLiteral("Your cards"));
    for (int i = 0; i < TableControls::cardPlaces; ++i)
        playerCard.push_back(makePicturePlace(Frame1, QStringLiteral("playerCard_%1").arg(i),
                                              {playerLefts[i], cardTop, cardWidth, cardHeight}));
    picResults = makePicturePlace(Frame1, QStringLiteral("picResults"), {16, 96, 141, 51});

    lblDealerTotal = makeValueBox(this, QStringLiteral("lblDealerTotal"), {96, 64, 41, 17},
                                  QStringLiteral("0"), QStringLiteral("Dealer's total"));
    lblPlayerTotal1 = makeValueBox(this, QStringLiteral("lblPlayerTotal1"), {96, 280, 41, 17},
                                   QStringLiteral("0"), QStringLiteral("Your total"));
    lblCurrentBet = makeValueBox(this, QStringLiteral("lblCurrentBet"), {512, 88, 57, 17},
                                 QStringLiteral("0"), QStringLiteral("Bet"));
    lblLastWin = makeValueBox(this, QStringLiteral("lblLastWin"), {512, 110, 57, 17},
                              QStringLiteral(" - "), QStringLiteral("Last win"));
    lblCredits = makeValueBox(this, QStringLiteral("lblCredits"), {512, 133, 57, 17},
                              QStringLiteral("0000"), QStringLiteral("Balance"));

    cmdReset = makeButton(this, QStringLiteral("cmdReset"), {472, 160, 97, 25},
                          QStringLiteral("&Reset Balance"));

    lblSplitHeader = new QLabel(QStringLiteral("Split Hands:"), this);
    lblSplitHeader->setObjectName(QStringLiteral("lblSplitHeader"));
    lblSplitHeader->setGeometry(384, 216, 89, 17);
    lblSplitHeader->setTextFormat(Qt::PlainText);
    lblSplitHeader->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblSplitHeader->setFont(cWindowLook::splitHeaderFont());
    lblSplitHeader->setAutoFillBackground(true);
    {
        QPalette pal = lblSplitHeader->palette();
        pal.setColor(QPalette::Window, cWindowLook::tableGreen());
        pal.setColor(QPalette::WindowText, Qt::white);
        lblSplitHeader->setPalette(pal);
    }
    lblSplitHeader->hide();

    cboPlaySounds = new cSoundLevelList(this);
    cboPlaySounds->setObjectName(QStringLiteral("cboPlaySounds"));
    cboPlaySounds->setGeometry(504, 224, 81, 21);
    cboPlaySounds->setEditable(false);
    cboPlaySounds->addItem(QStringLiteral("5 - Always!"));
    cboPlaySounds->setAccessibleName(QStringLiteral("Play sounds"));
    {
        QPalette pal = cboPlaySounds->palette();
        for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
            pal.setColor(role, Qt::black);
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            pal.setColor(role, Qt::white);
        cboPlaySounds->setPalette(pal);
    }
    cboPlaySounds->installEventFilter(this);

    picBonus = new QLabel(this);
    picBonus->setObjectName(QStringLiteral("picBonus"));
    picBonus->setGeometry(400, 256, 179, 206);
    picBonus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picBonus->setAutoFillBackground(true);
    {
        QPalette pal = picBonus->palette();
        pal.setColor(QPalette::Window, Qt::black);
        picBonus->setPalette(pal);
        const QPixmap payTable = QPixmap::fromImage(
            cCardManager::readPicture(QStringLiteral(":/tanvaro/paytable.png"), cCardManager::pictureScale()));
        if (!payTable.isNull()) {
            picBonus->setPixmap(payTable);
            picBonus->resize(payTable.deviceIndependentSize().toSize());
        }
    }
    picBonus->setAccessibleName(QStringLiteral("Bonus pay table"));
    // The same rows the picture shows, as sentences.
    picBonus->setAccessibleDescription(QString::fromStdString(cPayTableWording::spoken()));

    frmShoe = new cTableFrame(this);
    frmShoe->setObjectName(QStringLiteral("frmShoe"));
    frmShoe->setGeometry(392, 504, 185, 33);
    frmShoe->setTitle(QStringLiteral("Shoe %: "));
    pbShoe = new QProgressBar(frmShoe);
    pbShoe->setObjectName(QStringLiteral("pbShoe"));
    pbShoe->setGeometry(16, 16, 153, 9);
    pbShoe->setRange(0, 100);
    pbShoe->setValue(0);
    pbShoe->setTextVisible(false);
    pbShoe->setStyle(cCachedControlStyle::shared());
    pbShoe->setAccessibleName(QStringLiteral("Shoe remaining"));

    cmdPlay = makeButton(this, QStringLiteral("cmdPlay"), {32, 496, 73, 25}, QStringLiteral("&Play"));
    cmdHit = makeButton(this, QStringLiteral("cmdHit"), {120, 480, 81, 25}, QStringLiteral("&Hit"));
    cmdStand = makeButton(this, QStringLiteral("cmdStand"), {120, 512, 81, 25},
                          QStringLiteral("&Stand"));
    cmdDoubleDown = makeButton(this, QStringLiteral("cmdDoubleDown"), {208, 480, 81, 25},
                               QStringLiteral("&Double Down"));
    cmdSurrender = makeButton(this, QStringLiteral("cmdSurrender"), {208, 512, 81, 25},
                              QStringLiteral("S&urrender"),
                              QStringLiteral("Forfeit your hand in return for half your bet"));
    cmdSplit = makeButton(
        this, QStringLiteral("cmdSplit"), {296, 480, 73, 25}, QStringLiteral("Sp&lit pair?"),
        QStringLiteral("Press this button to split your hand into two separate hands!"));
    cmdInsurance = makeButton(this, QStringLiteral("cmdInsurance"), {296, 512, 73, 25},
                              QStringLiteral("&Insurance?"),
                              QStringLiteral("Bet that the Dealer has Blackjack"));
    cmdBetUp = makeButton(this, QStringLiteral("cmdBetUp"), {424, 472, 25, 17}, QStringLiteral("+ +"));
    cmdBetUp->setAccessibleName(QStringLiteral("Bet up"));
    lblBet = makeValueBox(this, QStringLiteral("lblBet"), {448, 472, 41, 16}, QStringLiteral("0"),
                          QStringLiteral("Bet size"));
    cmdBetDown = makeButton(this, QStringLiteral("cmdBetDown"), {488, 472, 25, 17},
                            QStringLiteral("-- --"));
    cmdBetDown->setAccessibleName(QStringLiteral("Bet down"));
    cmdCashOut = makeButton(this, QStringLiteral("cmdCashOut"), {16, 568, 73, 25},
                            QStringLiteral("&Cash Out"));
    cmdSpeed = makeButton(this, QStringLiteral("cmdSpeed"), {104, 568, 73, 25},
                          QStringLiteral("Speed >>>"));
    cmdSpeed->setAccessibleDescription(QStringLiteral("Changes how fast the dealer draws"));
    cmdAbout = makeButton(this, QStringLiteral("cmdAbout"), {192, 568, 73, 25},
                          QStringLiteral("&About"));

    // Split-hand display, created after the pay table so it stands in front of it.
    for (int f = 0; f < TableControls::smallFrames; ++f) {
        auto* frame = new cTableFrame(this);
        frame->setObjectName(QStringLiteral("frmSmallHand_%1").arg(f));
        frame->setGeometry(400, 240 + 56 * f, 185, 57);
        frame->hide();
        frmSmallHand[f] = frame;
        for (int k = 0; k < TableControls::smallPlaces; ++k) {
            const int index = f * TableControls::smallPlaces + k;
            // The fourth frame runs right to left: its first card stands at the right end.
            const int left = f == 3 ? smallLastLeft - k * smallStep : smallFirstLeft + k * smallStep;
            splitPic[index] = makePicturePlace(frame, QStringLiteral("splitPic_%1").arg(index),
                                               {left, smallTop, smallWidth, smallHeight});
            splitPic[index]->hide();
        }
        splitTotal[f] = makeValueBox(frame, QStringLiteral("splitTotal_%1").arg(f),
                                     {128, 32, 41, 17}, QStringLiteral("0"),
                                     QStringLiteral("Split hand %1 total").arg(f + 1));
    }
    // The frames take the pay table's place only: the sound list above them stays whole.
    cboPlaySounds->raise();

    picResults->hide();
    picDealerResults->hide();
    cmdHit->setEnabled(false);
    cmdStand->setEnabled(false);
    cmdDoubleDown->setEnabled(false);
    cmdSurrender->setEnabled(false);
    cmdSplit->hide();
    cmdInsurance->hide();

    // Tab order: the buttons and the list; cards, labels and frames take no focus.
    const QWidget* order[] = {cmdBetUp,      cmdBetDown, cmdCashOut,   cmdSpeed, cmdAbout,
                              cmdStand,      cmdPlay,    cmdDoubleDown, cmdSplit, cmdSurrender,
                              cmdInsurance,  cmdHit,     cboPlaySounds, cmdReset};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    cmdBetUp->setFocus();

    connect(cmdPlay, &QPushButton::clicked, this, &MainWindow::cmdPlay_Click);
    connect(cmdHit, &QPushButton::clicked, this, &MainWindow::cmdHit_Click);
    connect(cmdStand, &QPushButton::clicked, this, &MainWindow::cmdStand_Click);
    connect(cmdDoubleDown, &QPushButton::clicked, this, &MainWindow::cmdDoubleDown_Click);
    connect(cmdSurrender, &QPushButton::clicked, this, &MainWindow::cmdSurrender_Click);
    connect(cmdSplit, &QPushButton::clicked, this, &MainWindow::cmdSplit_Click);
    connect(cmdInsurance, &QPushButton::clicked, this, &MainWindow::cmdInsurance_Click);
    connect(cmdSpeed, &QPushButton::clicked, this, &MainWindow::cmdSpeed_Click);
    connect(cmdBetUp, &QPushButton::clicked, this, &MainWindow::cmdBetUp_Click);
    connect(cmdBetDown, &QPushButton::clicked, this, &MainWindow::cmdBetDown_Click);
    connect(cmdReset, &QPushButton::clicked, this, &MainWindow::cmdReset_Click);
    connect(cmdCashOut, &QPushButton::clicked, this, &MainWindow::cmdCashOut_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &MainWindow::cmdAbout_Click);
}

void MainWindow::addStatisticsButton()
{
    // In the bottom bar right of About, as the bar's other buttons.
    cmdStatistics = makeButton(this, QStringLiteral("cmdStatistics"), {280, 568, 73, 25},
                               QStringLiteral("Statis&tics"));
    setTabOrder(cmdAbout, cmdStatistics);
    cmdStatistics->setEnabled(history != nullptr);
    connect(cmdStatistics, &QPushButton::clicked, this, &MainWindow::cmdStatistics_Click);
}

void MainWindow::setDealHistory(IDealHistory* dealHistory)
{
    history = dealHistory;
    table->setDealLog(dealHistory);
    cmdStatistics->setEnabled(history != nullptr);
}

void MainWindow::cmdStatistics_Click()
{
    if (!history)
        return;
    frmStatistics statistics(*history, showMessage, this);
    statistics.refresh(); // before it shows, so it opens at the size its figures need
    statistics.exec();
}

void MainWindow::reportUnreadablePicture(const QString& error)
{
    showMessage(QStringLiteral("Tanvaro cannot start: a picture it needs is missing or cannot be "
                               "read.\r\n\r\n%1\r\n\r\nReinstalling the game puts it back.")
                    .arg(error));
}

bool MainWindow::Form_Load()
{
    // The sound manager is already up (the window is given it); then the reference deck, the
    // result pictures, the card pictures, and the table itself.
    BJ_utils::initDeck();
    const QDir root(assets);
    QStringList paths;
    for (const auto& entry : resultPictureFiles)
        paths << root.filePath(QStringLiteral("Cards/") + QLatin1String(entry.file));
    paths << cCardManager::picturePaths(BJ_utils::deck, assets);
    // Every picture is checked before the window appears. Of them the first frame shows only
    // the card back, which is decoded now; the rest decode on a thread of their own once the
    // first frame is painted (or at once, should a deal need them before).
    static_assert(resultPictureFiles[0].role == PictureRole::Back);
    QString error;
    QPixmap back;
    if (!cCardManager::checkPictures(paths, &error) ||
        !cCardManager::loadPicture(paths.front(), back, &error)) {
        reportUnreadablePicture(error);
        return false;
    }
    resultPictures[PictureRole::Back] = back;
    paths.removeFirst();
    laterPictures = paths;

    table->startUp();
    heldTheThread = false; // its repaint comes before the window is shown

    cboPlaySounds->clear();
    for (const char* item : soundLevelItems)
        cboPlaySounds->addItem(QString::fromLatin1(item));
    cboPlaySounds->setCurrentIndex(table->getSoundLevel());

    applyControls();
    if (focusRequestsSeen == 0)
        cmdBetUp->setFocus();
    return true;
}

void MainWindow::startPictureLoader()
{
    if (pictureLoader.started() || laterPictures.isEmpty())
        return;
    pictureLoader.start(laterPictures, cCardManager::pictureScale(), [this] {
        QMetaObject::invokeMethod(this, [this] { installPictures(); }, Qt::QueuedConnection);
    });
}

void MainWindow::installPictures()
{
    startPictureLoader();
    if (!pictureLoader.started() || picturesTaken)
        return;
    picturesTaken = true;
    std::vector<QPixmap> loaded;
    QString error;
    if (!pictureLoader.take(loaded, &error)) {
        // Told as a failed start-up tells it, once the handler or paint that got here is over.
        QMetaObject::invokeMethod(this, [this, error] {
            reportUnreadablePicture(error);
            emit startUpFailed();
        }, Qt::QueuedConnection);
        return;
    }
    const auto cards = loaded.begin() + static_cast<long>(std::size(resultPictureFiles) - 1);
    for (auto picture = loaded.begin(); picture != cards; ++picture)
        resultPictures[resultPictureFiles[picture - loaded.begin() + 1].role] = *picture;
    cardManager.setPictures({cards, loaded.end()});
}

QPixmap MainWindow::pictureFor(const Picture& picture)
{
    if (picture.role != PictureRole::None && picture.role != PictureRole::Back)
        installPictures();
    switch (picture.role) {
    case PictureRole::None:
        return {};
    case PictureRole::Card:
        return cardManager.getImage(picture.deckValue);
    case PictureRole::SmallCard:
        return cardManager.getSmallImage(picture.deckValue);
    default: {
        const auto found = resultPictures.find(picture.role);
        return found == resultPictures.end() ? QPixmap() : found->second;
    }
    }
}

QString MainWindow::describe(const Picture& picture)
{
    static const char* const values[] = {"Ace",  "Two", "Three", "Four", "Five",  "Six", "Seven",
                                         "Eight", "Nine", "Ten",  "Jack", "Queen", "King"};
    static const char* const suits[] = {"spades", "hearts", "diamonds", "clubs"};
    switch (picture.role) {
    case PictureRole::None:
        return QStringLiteral("empty card place");
    case PictureRole::Card:
    case PictureRole::SmallCard:
        if (picture.deckValue < 0 || picture.deckValue >= 52)
            return QStringLiteral("card");
        return QStringLiteral("%1 of %2").arg(QLatin1String(values[picture.deckValue % 13]),
                                              QLatin1String(suits[picture.deckValue / 13]));
    case PictureRole::Back: return QStringLiteral("face-down card");
    case PictureRole::Win: return QStringLiteral("Win");
    case PictureRole::Lose: return QStringLiteral("Lose");
    case PictureRole::Push: return QStringLiteral("Push");
    case PictureRole::Blackjack: return QStringLiteral("Blackjack");
    case PictureRole::NoBlackjack: return QStringLiteral("No blackjack");
    case PictureRole::Surrender: return QStringLiteral("Surrender");
    case PictureRole::Busted: return QStringLiteral("Busted");
    case PictureRole::Bonus678: return QStringLiteral("Bonus: 6-7-8");
    case PictureRole::Bonus678Spades: return QStringLiteral("Bonus: 6-7-8 of spades");
    case PictureRole::Bonus678Suited: return QStringLiteral("Bonus: suited 6-7-8");
    case PictureRole::Bonus777: return QStringLiteral("Bonus: 7-7-7");
    case PictureRole::Bonus777Spades: return QStringLiteral("Bonus: 7-7-7 of spades");
    case PictureRole::Bonus777Suited: return QStringLiteral("Bonus: suited 7-7-7");
    case PictureRole::Bonus7sVs7:
        return QStringLiteral("Bonus: suited 7-7-7 against the dealer's seven");
    case PictureRole::Bonus5Card21: return QStringLiteral("Bonus: five-card 21");
    case PictureRole::Bonus6Card21: return QStringLiteral("Bonus: six-card 21");
    case PictureRole::Bonus7Card21: return QStringLiteral("Bonus: seven or more card 21");
    }
    return {};
}

void MainWindow::applyPlace(QLabel* label, const PicturePlace& place)
{
    const int key = (static_cast<int>(place.picture.role) << 8) | (place.picture.deckValue & 0xff);
    const auto [shown, first] = shownPictures.try_emplace(label, key);
    if (first || shown->second != key) {
        label->setPixmap(pictureFor(place.picture));
        label->setAccessibleName(describe(place.picture));
        shown->second = key;
    }
    label->setVisible(place.visible);
}

void MainWindow::applyCardRow(QWidget* frame, std::vector<QLabel*>& labels,
                              const std::vector<PicturePlace>& places, const char* name,
                              const std::array<int, TableControls::cardPlaces>& designLefts,
                              QLabel* resultPicture)
{
    const size_t used = std::max(places.size(), designLefts.size());
    bool added = false;
    while (labels.size() < places.size()) {
        const int index = static_cast<int>(labels.size());
        labels.push_back(makePicturePlace(frame, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index),
                                          {0, cardTop, cardWidth, cardHeight}));
        added = true;
    }
    if (added)
        resultPicture->raise();
    const int designStep = designLefts[1] - designLefts[0];
    const auto lefts = fanLefts(used, designLefts, designStep);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i < places.size()) {
            labels[i]->move(lefts[i], cardTop);
            applyPlace(labels[i], places[i]);
        } else {
            labels[i]->hide();
        }
    }
}

void MainWindow::applySplitFrame(int f)
{
    const TableControls& c = table->controls();
    cTableFrame* frame = frmSmallHand[f];
    const QString caption = toQt(c.frmSmallHand[f].caption);
    frame->setTitle(caption);
    frame->setAccessibleName(caption.isEmpty() ? QStringLiteral("Split hand %1").arg(f + 1)
                                               : QStringLiteral("Split hand %1: %2").arg(f + 1).arg(caption));
    frame->setVisible(c.frmSmallHand[f].visible);

    const auto& extras = c.splitPicExtra[f];
    auto& extraLabels = splitPicExtra[f];
    while (extraLabels.size() < extras.size()) {
        const int index = static_cast<int>(extraLabels.size());
        extraLabels.push_back(makePicturePlace(
            frame, QStringLiteral("splitPicExtra_%1_%2").arg(f).arg(index),
            {0, smallTop, smallWidth, smallHeight}));
        splitTotal[f]->raise();
    }
    // Seven places fit as designed; a longer hand closes up so all its cards stay in view.
    const size_t count = TableControls::smallPlaces + extras.size();
    const double step = extras.empty() ? smallStep
                                       : double(smallLastLeft - smallFirstLeft) / double(count - 1);
    auto leftOf = [&](size_t k) {
        const int offset = static_cast<int>(std::lround(step * static_cast<double>(k)));
        return f == 3 ? smallLastLeft - offset : smallFirstLeft + offset;
    };
    for (int k = 0; k < TableControls::smallPlaces; ++k) {
        const int index = f * TableControls::smallPlaces + k;
        splitPic[index]->move(leftOf(k), smallTop);
        applyPlace(splitPic[index], c.splitPic[index]);
    }
    for (size_t k = 0; k < extraLabels.size(); ++k) {
        if (k < extras.size()) {
            extraLabels[k]->move(leftOf(TableControls::smallPlaces + k), smallTop);
            applyPlace(extraLabels[k], extras[k]);
        } else {
            extraLabels[k]->hide();
        }
    }
    applyCaption(splitTotal[f], c.splitTotal[f]);
}

void MainWindow::applyControls()
{
    const TableControls& c = table->controls();
    applyCardRow(Frame2, dealerCard, c.dealerCard, "dealerCard", dealerLefts, picDealerResults);
    applyCardRow(Frame1, playerCard, c.playerCard, "playerCard", playerLefts, picResults);
    applyPlace(picResults, c.picResults);
    applyPlace(picDealerResults, c.picDealerResults);
    picBonus->setVisible(c.picBonus.visible);

    applyCaption(lblSplitHeader, c.lblSplitHeader);
    for (int f = 0; f < TableControls::smallFrames; ++f)
        applySplitFrame(f);

    applyCaption(lblDealerTotal, c.lblDealerTotal);
    applyCaption(lblPlayerTotal1, c.lblPlayerTotal1);
    applyCaption(lblCredits, c.lblCredits);
    applyCaption(lblBet, c.lblBet);
    applyCaption(lblCurrentBet, c.lblCurrentBet);
    applyCaption(lblLastWin, c.lblLastWin);
    frmShoe->setTitle(toQt(c.frmShoe.caption));
    frmShoe->setVisible(c.frmShoe.visible);
    pbShoe->setValue(std::clamp<int>(c.pbShoe, 0, 100));

    const std::pair<QPushButton*, const ButtonControl*> buttons[] = {
        {cmdPlay, &c.cmdPlay},       {cmdHit, &c.cmdHit},
        {cmdStand, &c.cmdStand},     {cmdDoubleDown, &c.cmdDoubleDown},
        {cmdSurrender, &c.cmdSurrender}, {cmdSplit, &c.cmdSplit},
        {cmdInsurance, &c.cmdInsurance}, {cmdBetUp, &c.cmdBetUp},
        {cmdBetDown, &c.cmdBetDown}, {cmdCashOut, &c.cmdCashOut},
        {cmdReset, &c.cmdReset},     {cmdSpeed, &c.cmdSpeed}};
    for (auto pass : {ButtonPass::Gaining, ButtonPass::Losing}) {
        for (const auto& [button, control] : buttons) {
            // A focused button that goes away leaves the focus with the window itself until the
            // table names the next one: passed down the tab order during the dealer's turn it
            // would land on the sound list. A bet button disabled at its limit hands it to the
            // other bet button instead, so Enter and Tab go on from the bet.
            if (pass == ButtonPass::Losing && button->hasFocus() &&
                (!control->enabled || !control->visible)) {
                QPushButton* other = button == cmdBetUp     ? cmdBetDown
                                     : button == cmdBetDown ? cmdBetUp
                                                            : nullptr;
                if (other && other->isEnabled() && other->isVisible())
                    other->setFocus(Qt::OtherFocusReason);
                else
                    setFocus(Qt::OtherFocusReason);
            }
            applyButton(button, *control, pass);
        }
    }

    const QString speedName = QStringLiteral("Dealer speed: %1").arg(paceName(table->getDealSpeed()));
    if (cmdSpeed->accessibleName() != speedName)
        cmdSpeed->setAccessibleName(speedName);

    if (c.focusRequests != focusRequestsSeen) {
        focusRequestsSeen = c.focusRequests;
        if (QWidget* target = focusWidgetFor(c.focus))
            target->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* MainWindow::focusWidgetFor(FocusTarget target) const
{
    switch (target) {
    case FocusTarget::None: return nullptr;
    case FocusTarget::cmdPlay: return cmdPlay;
    case FocusTarget::cmdHit: return cmdHit;
    case FocusTarget::cmdStand: return cmdStand;
    case FocusTarget::cmdDoubleDown: return cmdDoubleDown;
    case FocusTarget::cmdSplit: return cmdSplit;
    case FocusTarget::cmdBetUp: return cmdBetUp;
    }
    return nullptr;
}

void MainWindow::repaintNow()
{
    heldTheThread = true;
    // Paints what the controls changed, at once, and handles no input: a place just shown posts
    // an UpdateLater of its own, which must be delivered before this window's pending update
    // request paints the changed places (and nothing else of the table).
    applyControls();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::sleepMs(int milliseconds)
{
    heldTheThread = true;
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void MainWindow::messageBox(const std::string& text)
{
    // A message from inside a handler is about the table as it now stands: show that behind it,
    // and let no key pressed during the dealer's drawing dismiss it unread.
    applyControls();
    if (std::exchange(heldTheThread, false))
        inputFence->closeNow();
    showMessage(toQt(text));
}

bool MainWindow::showResetBalanceDialog()
{
    frmResetBalance dialog(store, showMessage, this);
    dialog.exec();
    return dialog.m_reallyReset;
}

void MainWindow::afterHandler()
{
    applyControls();
    if (std::exchange(heldTheThread, false))
        inputFence->closeNow();
}

void MainWindow::closeWindow()
{
    close();
}

void MainWindow::cmdPlay_Click() { table->cmdPlay_Click(); afterHandler(); }
void MainWindow::cmdHit_Click() { table->cmdHit_Click(); afterHandler(); }
void MainWindow::cmdStand_Click() { table->cmdStand_Click(); afterHandler(); }
void MainWindow::cmdDoubleDown_Click() { table->cmdDoubleDown_Click(); afterHandler(); }
void MainWindow::cmdSurrender_Click() { table->cmdSurrender_Click(); afterHandler(); }
void MainWindow::cmdSplit_Click() { table->cmdSplit_Click(); afterHandler(); }
void MainWindow::cmdInsurance_Click() { table->cmdInsurance_Click(); afterHandler(); }
void MainWindow::cmdSpeed_Click() { table->cmdSpeed_Click(); afterHandler(); }
void MainWindow::cmdBetUp_Click() { table->cmdBetUp_Click(); afterHandler(); }
void MainWindow::cmdBetDown_Click() { table->cmdBetDown_Click(); afterHandler(); }
void MainWindow::cmdReset_Click() { table->cmdReset_Click(); afterHandler(); }

void MainWindow::cmdCashOut_Click()
{
    // The controller closes the window itself once the balance and the level are stored.
    table->cmdCashOut_Click();
    afterHandler();
}

void MainWindow::cmdAbout_Click()
{
    sound.pumpTheJam("about");
    frmAbout about(this);
    about.exec();
}

void MainWindow::cboPlaySounds_Validate()
{
    const int position = cboPlaySounds->currentIndex();
    if (position >= 0)
        table->cboPlaySounds_Validate(static_cast<int16_t>(position));
}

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

void MainWindow::paintEvent(QPaintEvent*)
{
    if (feltDecoded.valid()) {
        background = QPixmap::fromImage(feltDecoded.get());
        // The first frame: the pictures it does not show decode once it is out.
        QTimer::singleShot(0, this, &MainWindow::startPictureLoader);
    }
    QPainter painter(this);
    painter.fillRect(rect(), cWindowLook::windowGrey());
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Form_Unload: the close box stores nothing; Cash Out has stored before it got here.
    if (onUnload)
        onUnload();
    event->accept();
}
