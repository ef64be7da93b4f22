#include "MainWindow.h"

#include "TableAccessibility.h"
#include "WindowLayout.h"
#include "cAnnouncer.h"
#include "cAssetLocator.h"
#include "cCoach.h"
#include "cCachedControlStyle.h"
#include "cHintBubble.h"
#include "cInputFence.h"
#include "cPicturePlace.h"
#include "cSoundLevelList.h"
#include "cTablePainter.h"
#include "cTablePictures.h"
#include "cTableFrame.h"
#include "cValueBox.h"
#include "cWindowLook.h"
#include "frmAbout.h"
#include "frmResetBalance.h"
#include "frmPractise.h"
#include "frmStatistics.h"
#include "frmStrategy.h"
#include "lane/cBackgroundLane.h"
#include "model/BJ_utils.h"
#include "odds/cBetFigures.h"
#include "odds/cHintAdvisor.h"
#include "odds/cPlayRater.h"
#include "odds/cStrategyChartFile.h"
#include "table/ISettingsStore.h"
#include "table/ISoundRequests.h"
#include "table/cPracticeTable.h"
#include "table/cTableController.h"
#include "text/cPracticeWording.h"
#include "text/cPayTableWording.h"
#include "text/cTableWording.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace {

using WindowLayout::dealerLefts;
using WindowLayout::playerLefts;
constexpr int cardWidth = WindowLayout::cardPlace.width();
constexpr int cardHeight = WindowLayout::cardPlace.height();
constexpr int cardTop = WindowLayout::cardPlace.top();
constexpr int cardMargin = WindowLayout::dealerLefts[0];
constexpr int smallWidth = WindowLayout::smallPlace.width();
constexpr int smallHeight = WindowLayout::smallPlace.height();
constexpr int smallTop = WindowLayout::smallPlace.top();
constexpr int smallFirstLeft = WindowLayout::smallPlace.left();
constexpr int smallStep = WindowLayout::smallPlaceStep;
constexpr int smallLastLeft = smallFirstLeft + smallStep * (TableControls::smallPlaces - 1);

// How often sounds play, from none to every one.
const char* const soundLevelItems[] = {
    QT_TRANSLATE_NOOP("MainWindow", "0 - Mute"), QT_TRANSLATE_NOOP("MainWindow", "1 - Little"),
    QT_TRANSLATE_NOOP("MainWindow", "2 - A Bit"), QT_TRANSLATE_NOOP("MainWindow", "3 - Some"),
    QT_TRANSLATE_NOOP("MainWindow", "4 - More"), QT_TRANSLATE_NOOP("MainWindow", "5 - Always!")};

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

// A text of the window's layout in the player's language; none for no text.
QString layoutWords(const char* text)
{
    return text && *text ? QCoreApplication::translate("WindowLayout", text) : QString();
}

// A value box: red on white, centred, no border; `caption` says what its number is.
QLabel* makeValueBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto* label = new cValueBox(caption, parent);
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
    const QString text = cTableWording::shown(control);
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
        const QString text = cTableWording::shown(control);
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
QString paceName(int16_t dealSpeed)
{
    static const char* const names[TableRules::dealPaces] = {
        QT_TRANSLATE_NOOP("MainWindow", "fast"), QT_TRANSLATE_NOOP("MainWindow", "medium"),
        QT_TRANSLATE_NOOP("MainWindow", "slow")};
    return MainWindow::tr(names[TableRules::dealPace(dealSpeed)]);
}

// Lefts for a row of `count` places: the designed places while they suffice; a longer hand is
// fanned out with a step that keeps its last card inside the frame.
std::vector<int> fanLefts(size_t count, const std::array<int, TableControls::cardPlaces>& design,
                          int designStep, int frameWidth)
{
    std::vector<int> lefts;
    if (count <= design.size()) {
        lefts.assign(design.begin(), design.begin() + static_cast<long>(count));
        return lefts;
    }
    const double room = frameWidth - 2 * cardMargin - cardWidth;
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
    // Reading the system's font configuration, which the first text drawn would otherwise do on
    // this thread, goes to the lane while the controls are built.
    lane = std::make_unique<cBackgroundLane>();
    lane->post(QStringLiteral("fonts"), [] {
        QFontDatabase::families();
        return QVariant();
    });
    // The pay table and the felt for the screen's scale are painted there too, beside the
    // controls being built; the first frame takes them if they are ready and paints its own if not.
    const qreal ratio = devicePixelRatioF();
    for (auto which : {cTablePictures::PayTable, cTablePictures::Felt}) {
        if (cTablePictures::has(which, ratio))
            continue;
        lane->post(QStringLiteral("table picture %1").arg(which),
                   [which, ratio] { return QVariant::fromValue(cTablePictures::paint(which, ratio)); }, this,
                   [this, which, ratio](const QVariant& picture) {
                       cTablePictures::keep(which, ratio, picture.value<QImage>());
                       if (which == cTablePictures::PayTable && payTableRatio != devicePixelRatioF())
                           showPayTable();
                   });
    }
    realTable = std::make_unique<cTableController>(std::move(random), *this, sound, store);
    table = realTable.get();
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
    // Statistics opens only when a record is kept (setDealHistory).
    cmdStatistics->setEnabled(false);
    advisor = std::make_shared<cHintAdvisor>(
        QDir(assets).filePath(QString::fromUtf8(cHintAdvisor::preparedFileName())).toStdString());
    hint = new cHintBubble(*this, *table, *cmdHit, *lane, advisor);
    coach = new cCoach(store, advisor, *this);
    buildPractice();
    addSpokenTable();
    applyControls();
}

void MainWindow::addSpokenTable()
{
    // What the table says to screen readers, none of it seen: each action's news, the hint, the
    // sound level and the dealer's pace as they change, and F2 for the whole table.
    speech = new cAnnouncer(this);
    hint->setAnnouncer([this](const QString& text) { speak(text); });
    auto* readAll = new QShortcut(QKeySequence(Qt::Key_F2), this);
    readAll->setContext(Qt::WindowShortcut);
    connect(readAll, &QShortcut::activated, this, &MainWindow::readTable);
    auto* coachKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    coachKey->setContext(Qt::WindowShortcut);
    connect(coachKey, &QShortcut::activated, this, &MainWindow::toggleCoach);
    connect(coach, &cCoach::switched, this, [this](bool on) {
        if (strategy)
            strategy->setCoach(on);
        speak(on ? tr("Coach on") : tr("Coach off"));
    });
    connect(cboPlaySounds, &QComboBox::activated, this, [this](int) {
        speak(cboPlaySounds->accessibleName() + QStringLiteral(": ") + cboPlaySounds->currentText());
    });
}

MainWindow::~MainWindow()
{
    // Before anything its work was given goes.
    lane->close();
}

QLabel* MainWindow::makePicturePlace(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = new cPicturePlace(parent);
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
    using WindowLayout::Kind;
    std::map<std::string, QWidget*> built;
    for (const WindowLayout::Control& row : WindowLayout::controls()) {
        QWidget* parent = row.in ? built.at(row.in) : this;
        const QString name = QString::fromLatin1(row.name);
        const QString spoken = layoutWords(row.spoken);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::CardFrame:
        case Kind::ShoeFrame: {
            widget = new cTableFrame(parent);
            break;
        }
        case Kind::ResultPicture:
            widget = makePicturePlace(parent, name, row.place);
            break;
        case Kind::ValueBox:
            widget = makeValueBox(parent, name, row.place, spoken);
            break;
        case Kind::SplitHeader: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            label->setFont(cWindowLook::splitHeaderFont());
            label->setAutoFillBackground(true);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, cWindowLook::tableGreen());
            pal.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(pal);
            widget = label;
            break;
        }
        case Kind::SoundList: {
            auto* list = new cSoundLevelList(parent);
            list->setEditable(false);
            list->addItem(layoutWords(row.caption));
            QPalette pal = list->palette();
            for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
                pal.setColor(role, Qt::black);
            for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                pal.setColor(role, Qt::white);
            list->setPalette(pal);
            list->installEventFilter(this);
            widget = list;
            break;
        }
        case Kind::PayTable: {
            auto* picture = new cPicturePlace(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setAutoFillBackground(true);
            QPalette pal = picture->palette();
            pal.setColor(QPalette::Window, Qt::black);
            picture->setPalette(pal);
            // The same rows the picture shows, as sentences.
            picture->setAccessibleDescription(QString::fromStdString(cPayTableWording::spoken()));
            widget = picture;
            break;
        }
        case Kind::ShoeMeter: {
            auto* meter = new QProgressBar(parent);
            meter->setRange(0, 100);
            meter->setValue(0);
            meter->setTextVisible(false);
            meter->setStyle(cCachedControlStyle::shared());
            widget = meter;
            break;
        }
        case Kind::Button: {
            auto* button = makeButton(parent, name, row.place, layoutWords(row.caption),
                                      layoutWords(row.tip));
            connect(button, &QPushButton::clicked, this, row.click);
            widget = button;
            break;
        }
        }
        widget->setObjectName(name);
        widget->setGeometry(row.place);
        if (!spoken.isEmpty() && row.kind != Kind::ValueBox)
            widget->setAccessibleName(spoken);
        if (*row.described)
            widget->setAccessibleDescription(layoutWords(row.described));
        std::visit([&](auto member) { this->*member = static_cast<std::remove_reference_t<decltype(this->*member)>>(widget); },
                   row.member);
        built.emplace(row.name, widget);
    }

    // The pay table's picture comes as the window is shown (showEvent).
    picBonus->resize(cTablePainter::payTableSize);

    // Card places. Within a frame the later card covers the right part of the one before it, and
    // the result picture lies over them all: widgets created (or raised) later stack in front.
    for (int i = 0; i < TableControls::cardPlaces; ++i) {
        dealerCard.push_back(makePicturePlace(Frame2, QStringLiteral("dealerCard_%1").arg(i),
                                              WindowLayout::cardPlace.translated(WindowLayout::dealerLefts[i], 0)));
        playerCard.push_back(makePicturePlace(Frame1, QStringLiteral("playerCard_%1").arg(i),
                                              WindowLayout::cardPlace.translated(WindowLayout::playerLefts[i], 0)));
    }
    picDealerResults->raise();
    picResults->raise();

    // Split-hand display, created after the pay table so it stands in front of it.
    for (int f = 0; f < TableControls::smallFrames; ++f) {
        auto* frame = new cTableFrame(this);
        frame->setObjectName(QStringLiteral("frmSmallHand_%1").arg(f));
        frame->setGeometry(WindowLayout::smallHandFrame.translated(0, WindowLayout::smallHandFrameStep * f));
        frmSmallHand[f] = frame;
        for (int k = 0; k < TableControls::smallPlaces; ++k) {
            const int index = f * TableControls::smallPlaces + k;
            // The fourth frame runs right to left: its first card stands at the right end.
            const int step = WindowLayout::smallPlaceStep * (f == 3 ? TableControls::smallPlaces - 1 - k : k);
            splitPic[index] = makePicturePlace(frame, QStringLiteral("splitPic_%1").arg(index),
                                               WindowLayout::smallPlace.translated(step, 0));
        }
        splitTotal[f] = makeValueBox(frame, QStringLiteral("splitTotal_%1").arg(f),
                                     WindowLayout::splitTotalPlace,
                                     tr("Split hand %1 total").arg(f + 1));
    }
    // The frames take the pay table's place only: the sound list above them stays whole.
    cboPlaySounds->raise();

    // Tab order: the buttons and the list, by their tab numbers; cards, labels and frames take
    // no focus.
    std::vector<const WindowLayout::Control*> order;
    for (const auto& row : WindowLayout::controls())
        if (row.kind == Kind::Button || row.kind == Kind::SoundList)
            order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(built.at(order[i]->name), built.at(order[i + 1]->name));
    built.at(order.front()->name)->setFocus();
}

void MainWindow::showPayTable()
{
    // Painted for the screen's ratio; the place sizes itself to the picture's window size.
    payTableRatio = devicePixelRatioF();
    QPixmap payTable = QPixmap::fromImage(cTablePictures::payTable(payTableRatio));
    payTable.setDevicePixelRatio(payTableRatio);
    picBonus->setPixmap(payTable);
    picBonus->resize(cTablePainter::payTableSize);
}

void MainWindow::setDealHistory(IDealHistory* dealHistory)
{
    history = dealHistory;
    table->setDealLog(dealHistory);
    cmdStatistics->setEnabled(history != nullptr);
}

void MainWindow::drawAhead() { realTable->setDrawAhead(true); }

void MainWindow::cmdStatistics_Click()
{
    if (!history || practice)
        return;
    frmStatistics statistics(*history, showMessage, this);
    statistics.readBetFigures(QDir(assets).filePath(QString::fromUtf8(cBetFigures::fileName())));
    std::optional<cPracticeDrill> chosen;
    const bool between = !table->isDealInProgress();
    if (between) {
        statistics.setDealAgain([this, &statistics, &chosen](const CostlyDecision& d) {
            chosen.emplace(cPracticeDrill::Kind::DealAgain, 1, BJ_utils::getRandomNumber,
                           std::vector<PracticeSpot>{},
                           std::vector<PracticePosition>{PracticePosition{d.nextCards, d.betSize}});
            statistics.accept();
        });
        statistics.setPractise([this, &statistics, &chosen] {
            chosen = choosePractice(statistics);
            if (chosen)
                statistics.accept();
        });
    }
    statistics.refresh(); // before it shows, so it opens at the size its figures need
    statistics.exec();
    if (chosen)
        startPractice(std::move(*chosen));
}

std::optional<cPracticeDrill> MainWindow::choosePractice(frmStatistics& statistics)
{
    frmPractise window(&statistics);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto kind = window.kind();
    std::vector<PracticeSpot> spots;
    if (kind == cPracticeDrill::Kind::Surrender || kind == cPracticeDrill::Kind::ChartDifferences) {
        if (const auto chart = chartFor(table->getBetSize()))
            spots = frmPractise::chartSpots(*chart, kind);
    }
    std::vector<PracticePosition> positions;
    if (kind == cPracticeDrill::Kind::Costliest)
        positions = frmPractise::costlyPositions(statistics.figuresShown().costliestAllTime);
    return cPracticeDrill(kind, window.deals(), BJ_utils::getRandomNumber, std::move(spots),
                          std::move(positions));
}

std::shared_ptr<const cStrategyChart> MainWindow::chartFor(int bet)
{
    if (!chartsRead) {
        chartsRead = true;
        std::string error;
        if (auto read = cStrategyChartFile::read(
                QDir(assets).filePath(QString::fromUtf8(cStrategyChartFile::fileName())).toStdString(), error)) {
            for (auto& chart : *read)
                charts.push_back(std::make_shared<const cStrategyChart>(std::move(chart)));
        }
    }
    for (const auto& chart : charts)
        if (chart->betSize() == bet)
            return chart;
    return nullptr;
}

void MainWindow::buildPractice()
{
    // In the felt's free band above the dealer's cards, and beside Strategy on the bottom bar.
    lblPracticeBalance = new QLabel(this);
    lblPracticeBalance->setObjectName(QStringLiteral("lblPracticeBalance"));
    lblPracticeBalance->setGeometry(16, 8, 280, 20);
    lblPracticeCount = new QLabel(this);
    lblPracticeCount->setObjectName(QStringLiteral("lblPracticeCount"));
    lblPracticeCount->setGeometry(16, 30, 420, 20);
    for (QLabel* label : {lblPracticeBalance, lblPracticeCount}) {
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setFocusPolicy(Qt::TabFocus);
        label->hide();
    }
    cmdLeavePractice = new QPushButton(tr("&Leave practice"), this);
    cmdLeavePractice->setObjectName(QStringLiteral("cmdLeavePractice"));
    cmdLeavePractice->setGeometry(456, 568, 129, 25);
    cmdLeavePractice->hide();
    connect(cmdLeavePractice, &QPushButton::clicked, this, &MainWindow::cmdLeavePractice_Click);
}

void MainWindow::startPractice(cPracticeDrill drill)
{
    if (practice || table->isDealInProgress())
        return;
    if (drill.empty()) {
        showMessage(cPracticeWording::noPositions(drill.kind()));
        return;
    }
    hint->dismiss();
    // Rated here as each practice deal ends, by the hint's advisor once it is ready (its
    // preparation goes to the lane, never this thread); a decision before that stays unrated.
    hint->prepare();
    auto rater = std::make_shared<cPlayRater>(advisor);
    auto rate = [rater, advisor = advisor](DealRecord& deal) {
        if (advisor->ready())
            rater->rate(deal);
    };
    practice = std::make_unique<cPracticeTable>(std::move(drill), *this, sound, realTable->getSoundLevel(),
                                                rate, BJ_utils::getRandomNumber);
    table = &practice->table();
    hint->follow(*table);
    narrator.observe(table->engine());
    coach->practise(&practice->settings());
    summary.clear();
    setWindowTitle(cPracticeWording::title());
    afterHandler();
    speak(cPracticeWording::title() + QStringLiteral(". ") + lblPracticeCount->text());
}

void MainWindow::cmdLeavePractice_Click()
{
    if (practice && !table->isDealInProgress())
        leavePractice();
}

void MainWindow::leavePractice()
{
    if (!practice)
        return;
    summary = cPracticeWording::summary(practice->drill().kind(), practice->dealsDealt(),
                                        practice->bestDecisions(), practice->decisions(),
                                        practice->givenUp(), practice->net());
    hint->dismiss();
    table = realTable.get();
    hint->follow(*table);
    narrator.observe(table->engine());
    coach->practise(nullptr);
    practice.reset();
    sound.setPlayStatus(table->getSoundLevel() > 0);
    cboPlaySounds->setCurrentIndex(table->getSoundLevel());
    setWindowTitle(QStringLiteral("Tanvaro"));
    afterHandler();
    cmdPlay->setFocus(Qt::OtherFocusReason);
    showMessage(summary);
}

void MainWindow::applyPractice()
{
    const bool on = practice != nullptr;
    lblPracticeBalance->setVisible(on);
    lblPracticeCount->setVisible(on);
    cmdLeavePractice->setVisible(on);
    cmdLeavePractice->setEnabled(on && !table->isDealInProgress());
    if (!on) {
        cmdStatistics->show();
        return;
    }
    // Cash Out, Reset Balance and Statistics belong to the real balance and record.
    for (QPushButton* real : {cmdCashOut, cmdReset, cmdStatistics})
        real->hide();
    lblPracticeBalance->setText(cPracticeWording::balance(table->getCredits()));
    lblPracticeBalance->setAccessibleName(lblPracticeBalance->text());
    lblPracticeCount->setText(cPracticeWording::runningCount(
        practice->bestDecisions(), practice->decisions(), practice->givenUp()));
    lblPracticeCount->setAccessibleName(lblPracticeCount->text());
}

void MainWindow::reportUnreadablePicture(const QString& error)
{
    showMessage(tr("Tanvaro cannot start: a picture it needs is missing or cannot be "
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
    narrator.observe(table->engine());

    cboPlaySounds->clear();
    for (const char* item : soundLevelItems)
        cboPlaySounds->addItem(tr(item));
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
    switch (picture.role) {
    case PictureRole::None:
        return tr("empty card place");
    case PictureRole::Card:
    case PictureRole::SmallCard:
        if (picture.deckValue < 0 || picture.deckValue >= cCard::deckSize)
            return tr("card");
        return cTableNarrator::cardName(cardFromDeckValue(picture.deckValue));
    case PictureRole::Back: return tr("face-down card");
    case PictureRole::Win: return tr("Win");
    case PictureRole::Lose: return tr("Lose");
    case PictureRole::Push: return tr("Push");
    case PictureRole::Blackjack: return tr("Blackjack");
    case PictureRole::NoBlackjack: return tr("No blackjack");
    case PictureRole::Surrender: return tr("Surrender");
    case PictureRole::Busted: return tr("Busted");
    case PictureRole::Bonus678: return tr("Bonus: 6-7-8");
    case PictureRole::Bonus678Spades: return tr("Bonus: 6-7-8 of spades");
    case PictureRole::Bonus678Suited: return tr("Bonus: suited 6-7-8");
    case PictureRole::Bonus777: return tr("Bonus: 7-7-7");
    case PictureRole::Bonus777Spades: return tr("Bonus: 7-7-7 of spades");
    case PictureRole::Bonus777Suited: return tr("Bonus: suited 7-7-7");
    case PictureRole::Bonus7sVs7:
        return tr("Bonus: suited 7-7-7 against the dealer's seven");
    case PictureRole::Bonus5Card21: return tr("Bonus: five-card 21");
    case PictureRole::Bonus6Card21: return tr("Bonus: six-card 21");
    case PictureRole::Bonus7Card21: return tr("Bonus: seven or more card 21");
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
    const auto lefts = fanLefts(used, designLefts, designStep, frame->width());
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
    const QString caption = cTableWording::shown(c.frmSmallHand[f]);
    frame->setTitle(caption);
    frame->setAccessibleName(caption.isEmpty() ? tr("Split hand %1").arg(f + 1)
                                               : tr("Split hand %1: %2").arg(f + 1).arg(caption));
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
    // The rest as the table's controls say: captions, pictures and states first, then the
    // buttons in two passes.
    for (const WindowLayout::Control& row : WindowLayout::controls()) {
        if (auto* member = std::get_if<CaptionControl TableControls::*>(&row.driven)) {
            const CaptionControl& control = c.*(*member);
            if (row.kind == WindowLayout::Kind::ShoeFrame) {
                frmShoe->setTitle(cTableWording::shown(control));
                frmShoe->setVisible(control.visible);
            } else {
                applyCaption(this->*std::get<QLabel* MainWindow::*>(row.member), control);
            }
        } else if (auto* place = std::get_if<PicturePlace TableControls::*>(&row.driven)) {
            QLabel* label = this->*std::get<QLabel* MainWindow::*>(row.member);
            // The pay table's picture is the window's own; only whether it shows changes.
            if (row.kind == WindowLayout::Kind::PayTable)
                label->setVisible((c.*(*place)).visible);
            else
                applyPlace(label, c.*(*place));
        }
    }
    for (int f = 0; f < TableControls::smallFrames; ++f)
        applySplitFrame(f);
    pbShoe->setValue(std::clamp<int>(c.pbShoe, 0, 100));

    for (auto pass : {ButtonPass::Gaining, ButtonPass::Losing}) {
        for (const WindowLayout::Control& row : WindowLayout::controls()) {
            auto* member = std::get_if<ButtonControl TableControls::*>(&row.driven);
            if (!member)
                continue;
            QPushButton* button = this->*std::get<QPushButton* MainWindow::*>(row.member);
            const ButtonControl& control = c.*(*member);
            // A focused button that goes away leaves the focus with the window itself until the
            // table names the next one: passed down the tab order during the dealer's turn it
            // would land on the sound list. A bet button disabled at its limit hands it to the
            // other bet button instead, so Enter and Tab go on from the bet.
            if (pass == ButtonPass::Losing && button->hasFocus() &&
                (!control.enabled || !control.visible)) {
                QPushButton* other = button == cmdBetUp     ? cmdBetDown
                                     : button == cmdBetDown ? cmdBetUp
                                                            : nullptr;
                if (other && other->isEnabled() && other->isVisible())
                    other->setFocus(Qt::OtherFocusReason);
                else
                    setFocus(Qt::OtherFocusReason);
            }
            applyButton(button, control, pass);
        }
    }

    const QString speedName = tr("Dealer speed: %1").arg(paceName(table->getDealSpeed()));
    if (cmdSpeed->accessibleName() != speedName)
        cmdSpeed->setAccessibleName(speedName);

    if (c.focusRequests != focusRequestsSeen) {
        focusRequestsSeen = c.focusRequests;
        if (QWidget* target = focusWidgetFor(c.focus))
            target->setFocus(Qt::OtherFocusReason);
    }
    applyPractice();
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

void MainWindow::messageBox(const char* wording, const std::vector<std::string>& arguments)
{
    messageBox(cTableWording::message(wording, arguments));
}

void MainWindow::messageBox(const QString& text)
{
    // A message from inside a handler is about the table as it now stands: show that behind it,
    // and let no key pressed during the dealer's drawing dismiss it unread.
    applyControls();
    if (std::exchange(heldTheThread, false))
        inputFence->closeNow();
    dialogShown = true;
    showMessage(text);
}

bool MainWindow::showResetBalanceDialog()
{
    frmResetBalance dialog(store, showMessage, this);
    dialogShown = true;
    dialog.exec();
    return dialog.m_reallyReset;
}

void MainWindow::afterHandler()
{
    applyControls();
    if (strategy)
        strategy->follow(table->engine());
    if (std::exchange(heldTheThread, false))
        inputFence->closeNow();
}

void MainWindow::closeWindow()
{
    close();
}

using Told = cTableNarrator::Action;

void MainWindow::cmdPlay_Click()
{
    // Each practice deal starts from the drill's next position; after the last, practice ends.
    if (practice && !table->isDealInProgress() && !practice->prepareDeal()) {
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
        dialogShown = true; // the news waits until the table is the active window again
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

void MainWindow::cmdStrategy_Click()
{
    if (!strategy) {
        strategy = new frmStrategy(
            QDir(assets).filePath(QString::fromUtf8(cStrategyChartFile::fileName())), showMessage, this);
        strategy->setCoach(coach->isOn());
        connect(strategy, &frmStrategy::coachToggled, coach, &cCoach::setOn);
        // Beside the table, where the screen has room.
        strategy->adjustSize();
        strategy->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    strategy->follow(table->engine());
    strategy->show();
    strategy->raise();
    strategy->activateWindow();
}
void MainWindow::cmdBetUp_Click() { table->cmdBetUp_Click(); afterHandler(); tell(Told::BetUp); }
void MainWindow::cmdBetDown_Click() { table->cmdBetDown_Click(); afterHandler(); tell(Told::BetDown); }
void MainWindow::cmdReset_Click()
{
    if (practice)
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

void MainWindow::tell(cTableNarrator::Action action)
{
    speak(narrator.afterAction(action, table->engine()));
}

void MainWindow::readTable()
{
    speak(narrator.wholeTable(table->engine()));
}

void MainWindow::speak(const QString& text)
{
    if (text.isEmpty())
        return;
    if (std::exchange(dialogShown, false) || !isActiveWindow()) {
        pendingSpeech = text;
        // Should the window not be told it is active again (no window manager), say it anyway.
        QTimer::singleShot(500, this, &MainWindow::speakPending);
        return;
    }
    pendingSpeech.clear();
    speech->announce(text);
}

void MainWindow::speakPending()
{
    if (pendingSpeech.isEmpty())
        return;
    speech->announce(std::exchange(pendingSpeech, QString()));
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !pendingSpeech.isEmpty())
        QTimer::singleShot(0, this, &MainWindow::speakPending);
    return QWidget::event(event);
}

void MainWindow::cmdCashOut_Click()
{
    // The controller closes the window itself once the balance and the level are stored.
    if (practice)
        return;
    table->cmdCashOut_Click();
    afterHandler();
}

void MainWindow::cmdAbout_Click()
{
    sound.pumpTheJam(SoundCategoryId::About);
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

void MainWindow::paintEvent(QPaintEvent* event)
{
    if (!firstFramePainted) {
        firstFramePainted = true;
        // Once the first frame is out: the pictures it does not show decode, and the program
        // starts what it held back (firstFrameShown).
        QTimer::singleShot(0, this, [this] {
            startPictureLoader();
            emit firstFrameShown();
        });
    }
    // The felt and the pay table as painted for the screen the window is on now.
    const qreal ratio = devicePixelRatioF();
    if (!cTablePictures::has(cTablePictures::Felt, ratio) || ratio != payTableRatio)
        lane->deliverReady();
    if (ratio != payTableRatio)
        showPayTable();
    const QImage& background = cTablePictures::felt(ratio);
    QPainter painter(this);
    // One rectangle of the changed region at a time. Clipped to a single rectangle the felt is
    // copied line by line; clipped to a region of several (a settlement changes places all over
    // the table) the raster engine blends it span by span and hands large areas to Qt's worker
    // threads, waiting for them, which on two busy cores was the slowest part of a handler.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.fillRect(part, cWindowLook::windowGrey());
        painter.drawImage(0, 0, background);
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The pay table painted on the lane if it is ready, else here, before the first frame.
    if (devicePixelRatioF() != payTableRatio) {
        lane->deliverReady();
        if (devicePixelRatioF() != payTableRatio)
            showPayTable();
    }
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
