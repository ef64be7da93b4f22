// The window at the screen scales desktops use. The suite runs once per scale, with
// QT_SCALE_FACTOR set, under an X server (see tests/CMakeLists.txt): the window keeps its design
// size in window pixels, every control stays inside the window and inside its frame, no caption is
// cut off, and the pictures come from the set that suits the screen, with edges as sharp as the
// text on the buttons beside them.

#include "FakeDealHistory.h"
#include "StackedSource.h"
#include "EdgeMeasure.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/cPicturePlace.h"
#include "ui/cCardManager.h"
#include "ui/cTableFrame.h"
#include "odds/cBetFigures.h"
#include "ui/frmStatistics.h"
#include "ui/frmAbout.h"
#include "ui/frmRules.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include <map>
#include <memory>

namespace {

double requestedScale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// The part of a widget's area, in device pixels of a grab of `window`, shrunk by `inset` window
// pixels on every side.
QRect deviceArea(QWidget* widget, QWidget* window, const QRect& inWidget, double ratio)
{
    const QRect r(widget->mapTo(window, inWidget.topLeft()), inWidget.size());
    return QRect(qRound(r.left() * ratio), qRound(r.top() * ratio), qRound(r.width() * ratio),
                 qRound(r.height() * ratio));
}

class WindowAtScale : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        window = std::make_unique<MainWindow>(store, sound, stacked.source(),
                                              QStringLiteral(TANVARO_SOURCE_ASSETS));
        window->setMessagePresenter([this](const QString& m) { messages << m; });
        ASSERT_TRUE(window->Form_Load());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A deal with the dealer's ace up: Hit, Stand, Double Down, Surrender and Insurance show.
        QTest::mouseClick(window->cmdPlay, Qt::LeftButton);
        QTest::qWait(50);
    }

    FakeStore store;
    FakeSound sound;
    // Dealer's hole card, the player's 7 of hearts, the dealer's ace of spades, the player's 6.
    StackedSource stacked{"9c", "7h", "1s", "6h"};
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

} // namespace

TEST_F(WindowAtScale, TheScaleTookEffectAndTheWindowKeepsItsDesignSize)
{
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), requestedScale());
    EXPECT_EQ(window->size(), QSize(599, 600));
    const QPixmap shot = window->grab();
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(599, 600));
    EXPECT_EQ(window->picBonus->size(), QSize(179, 206));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(WindowAtScale, EveryControlStaysInsideTheWindowAndItsFrame)
{
    // Hidden controls too: the split-hand frames and their cards show later in a deal.
    const auto all = window->findChildren<QWidget*>();
    ASSERT_GT(all.size(), 60);
    for (QWidget* w : all) {
        if (w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue; // drop-downs and tool tips are windows of their own
        QWidget* parent = w->parentWidget();
        const bool inFrame = qobject_cast<cTableFrame*>(parent) != nullptr;
        if (parent != window.get() && !inFrame)
            continue; // the parts of a composite control (the list's own arrow)
        EXPECT_TRUE(parent->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " lies outside "
            << (inFrame ? parent->objectName().toStdString() : std::string("the window"));
    }
}

TEST_F(WindowAtScale, NoCaptionIsCutOff)
{
    int checked = 0;
    auto fits = [&](QWidget* w, const QString& text, const QRect& room) {
        const QFontMetricsF m(w->font(), w);
        const QString shown = QString(text).remove(QLatin1Char('&'));
        EXPECT_LE(m.horizontalAdvance(shown), room.width())
            << w->objectName().toStdString() << " \"" << shown.toStdString() << "\"";
        EXPECT_LE(m.tightBoundingRect(shown).height(), room.height())
            << w->objectName().toStdString() << " \"" << shown.toStdString() << "\"";
        ++checked;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            fits(w, button->text(), w->rect().adjusted(frame, frame, -frame, -frame));
        } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            fits(w, label->text(), label->contentsRect());
        } else if (auto* frame = qobject_cast<cTableFrame*>(w); frame && !frame->title().isEmpty()) {
            // The caption is set into the top edge, 6 pixels in, with 2 pixels of air each side.
            fits(w, frame->title(), w->rect().adjusted(8, 0, -2, 0));
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                fits(w, list->itemText(i), field);
        }
    }
    EXPECT_GT(checked, 25);
}

TEST_F(WindowAtScale, PicturesComeFromTheSetThatSuitsTheScreen)
{
    // Above 100 % the "@2x" companions, at 100 % the plain set and nothing larger.
    const qreal expected = requestedScale() > 1.0 ? 2.0 : 1.0;
    EXPECT_EQ(cCardManager::pictureScale(), static_cast<int>(expected));
    for (QLabel* place : {window->dealerCard[0], window->dealerCard[1], window->playerCard[1]}) {
        SCOPED_TRACE(place->objectName().toStdString());
        const QImage picture = static_cast<cPicturePlace*>(place)->picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.devicePixelRatio(), expected);
        EXPECT_EQ(picture.size(), place->size() * expected);
    }
    // The pay table is painted at the screen's own ratio, whatever it is.
    const QPixmap payTable = window->picBonus->pixmap();
    const qreal ratio = window->devicePixelRatioF();
    EXPECT_EQ(payTable.devicePixelRatio(), ratio);
    EXPECT_EQ(payTable.size(), QSize(qCeil(179 * ratio), qCeil(206 * ratio)));
}

// The captions painted on the felt and the words of the pay table, as the window shows them at
// this scale, have edges as sharp as the text of the Double Down button: within half a pixel per
// edge of it, where the same pictures resampled from 100 % measure two to five (TablePicturesTest).
TEST_F(WindowAtScale, PaintedCaptionsAreAsSharpAsTheButtonText)
{
    const double ratio = window->devicePixelRatioF();
    const QImage shot = window->grab().toImage();
    QPushButton* button = window->cmdDoubleDown;
    ASSERT_TRUE(button->isVisible());
    const Edges text = measureEdges(shot, deviceArea(button, window.get(), button->rect().adjusted(5, 5, -5, -5), ratio));
    ASSERT_GT(text.count, 10);
    struct Area {
        const char* name;
        QWidget* in;
        QRect place;
    };
    const Area areas[] = {
        {"DEALER HAS", window.get(), QRect(29, 70, 62, 13)},
        {"BALANCE:", window.get(), QRect(454, 136, 50, 13)},
        {"pay table rows", window->picBonus, QRect(4, 30, 170, 60)},
    };
    for (const Area& a : areas) {
        const Edges caption = measureEdges(shot, deviceArea(a.in, window.get(), a.place, ratio));
        std::printf("soft pixels per edge at %.0f %%: %s %.2f (%d edges), button text %.2f\n", ratio * 100,
                    a.name, caption.meanSoftPixels, caption.count, text.meanSoftPixels);
        EXPECT_GT(caption.count, 20) << a.name;
        EXPECT_LE(caption.meanSoftPixels, text.meanSoftPixels + 0.5) << a.name;
    }
}

TEST_F(WindowAtScale, CardEdgesAreAsSharpAsTheButtonText)
{
    const double ratio = window->devicePixelRatioF();
    if (ratio < 2.0)
        GTEST_SKIP() << "measured at 200 %, where enlarged pictures would show most";
    const QImage shot = window->grab().toImage();

    // The big spade of the dealer's ace, and the caption of the Speed button.
    QLabel* ace = window->dealerCard[1];
    const Edges card = measureEdges(shot, deviceArea(ace, window.get(), QRect(22, 44, 50, 50), ratio));
    const Edges text = measureEdges(shot, deviceArea(window->cmdSpeed, window.get(),
                                                     window->cmdSpeed->rect().adjusted(5, 5, -5, -5), ratio));
    ASSERT_GT(card.count, 100);
    ASSERT_GT(text.count, 20);

    // The same spade as the window showed it before the companions: the plain picture enlarged.
    QImage plain(QStringLiteral(TANVARO_SOURCE_ASSETS "/Cards/1s.gif"));
    ASSERT_FALSE(plain.isNull());
    QImage enlarged(plain.size() * 2, QImage::Format_RGB32);
    enlarged.setDevicePixelRatio(2);
    {
        QPainter p(&enlarged);
        p.drawImage(0, 0, plain);
    }
    const Edges before = measureEdges(enlarged, QRect(44, 88, 100, 100));

    EXPECT_LE(card.meanSoftPixels, text.meanSoftPixels + 0.25)
        << "card " << card.meanSoftPixels << ", text " << text.meanSoftPixels;
    EXPECT_GT(before.meanSoftPixels, text.meanSoftPixels + 0.5)
        << "the measure tells an enlarged picture apart: " << before.meanSoftPixels;
    std::printf("soft pixels per edge at %.0f %%: card %.2f (%d edges), button text %.2f (%d edges), "
                "plain picture enlarged %.2f\n",
                ratio * 100, card.meanSoftPixels, card.count, text.meanSoftPixels, text.count,
                before.meanSoftPixels);
}

// At a scale between the picture sets (125, 150, 175 %) a card is the "@2x" picture resampled
// smoothly to the screen's pixels, as the window showed it when its places were labels; drawn
// unresampled, the painter picks one pixel in every so many and the pips' edges go ragged.
TEST_F(WindowAtScale, AtAScaleBetweenTheSetsCardsAreResampledSmoothly)
{
    const double ratio = window->devicePixelRatioF();
    if (ratio == 1.0 || ratio == 2.0)
        GTEST_SKIP() << "a picture set of the screen's own scale: nothing to resample";
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The dealer's ace, in front of the hole card, as the "@2x" file resampled by the test itself.
    QLabel* ace = window->dealerCard[1];
    QImage file(QStringLiteral(TANVARO_SOURCE_ASSETS "/Cards/1s@2x.gif"));
    ASSERT_FALSE(file.isNull());
    file = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = file.scaled((QSizeF(file.size()) / 2 * ratio).toSize(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    // Inside the card, clear of its rounded corners; the place's corner may fall between device
    // pixels, so the best of the nearby alignments is taken.
    const QRect inside = deviceArea(ace, window.get(), ace->rect().adjusted(6, 6, -6, -6), ratio);
    const QPoint corner = deviceArea(ace, window.get(), ace->rect(), ratio).topLeft();
    int best = 256;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int worst = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QRgb a = shot.pixel(x, y);
                    const QRgb b = expected.pixel(x - corner.x() + dx, y - corner.y() + dy);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            best = std::min(best, worst);
        }
    EXPECT_LE(best, 2) << "the ace at " << ratio * 100 << " % differs from the smoothly resampled picture by "
                       << best << " levels";
}

// The Statistics window at this scale: on the screen, every control inside it, no text cut off.
TEST(StatisticsAtScale, FitsTheScreenAndCutsOffNoText)
{
    ensureApplication();
    FakeDealHistory history;
    for (int i = 0; i < cRecordTally::bonusRows; ++i) { // every bonus row shown: the tallest window
        DealRecord d;
        d.betSize = 100;
        HandRecord hand;
        hand.outcome = i == cRecordTally::jackpotRow ? HandOutcome::SevensAgainstSeven : HandOutcome::Bonus;
        hand.bonus = static_cast<TableRules::BonusKind>(i == cRecordTally::jackpotRow ? 6 : i + 1);
        hand.stake = 100;
        hand.returned = 300;
        d.hands.push_back(hand);
        d.staked = 100;
        d.returned = 300;
        d.balanceAfter = static_cast<int16_t>(1000 + 200 * i);
        history.record(std::move(d));
    }
    frmStatistics window(history, [](const QString&) {});
    cBetFigures bets;
    for (int bet = TableRules::minBet; bet <= TableRules::maxBet; bet += TableRules::betStep)
        bets.set(bet, {0.98872, 1.3});
    window.setBetFigures(bets);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), requestedScale());
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), screen.width());
    EXPECT_LE(window.frameGeometry().height(), screen.height());
    int checked = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || w->parentWidget() != &window)
            continue;
        EXPECT_TRUE(window.rect().contains(w->geometry())) << w->objectName().toStdString();
        QString text;
        QRect room = w->contentsRect();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            text = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text().remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        EXPECT_LE(QFontMetricsF(w->font(), w).horizontalAdvance(text), room.width())
            << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

// The About window and the rulebook it opens, at the same scale: each keeps its design size, every
// caption fits its box, and the rules wrap inside their view, scrolling downward only.
TEST(DialogsAtScale, AboutAndRulesFitAndRead)
{
    ensureApplication();
    frmAbout about;
    frmRules rules;
    const std::pair<QWidget*, QSize> windows[] = {{&about, QSize(403, 631)}, {&rules, QSize(560, 600)}};
    for (const auto& [w, size] : windows) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), requestedScale());
        EXPECT_EQ(w->size(), size) << w->objectName().toStdString();
        EXPECT_EQ(w->grab().deviceIndependentSize().toSize(), size);
    }
    int checked = 0;
    auto fits = [&](QWidget* w, const QString& text, const QRect& room) {
        const QFontMetricsF m(w->font(), w);
        const QString shown = QString(text).remove(QLatin1Char('&'));
        EXPECT_LE(m.horizontalAdvance(shown), room.width())
            << w->objectName().toStdString() << " \"" << shown.toStdString() << "\"";
        EXPECT_LE(m.tightBoundingRect(shown).height(), room.height())
            << w->objectName().toStdString() << " \"" << shown.toStdString() << "\"";
        ++checked;
    };
    for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&rules)}) {
        for (QLabel* label : window->findChildren<QLabel*>())
            fits(label, label->text(), label->contentsRect());
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            fits(button, button->text(), button->rect().adjusted(frame, frame, -frame, -frame));
        }
    }
    EXPECT_GE(checked, 23); // About's 20 labels and 2 buttons, the rules' OK

    QTextBrowser* text = rules.txtRules;
    EXPECT_LE(text->document()->documentLayout()->documentSize().width(),
              text->viewport()->width() + 0.5);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
}
