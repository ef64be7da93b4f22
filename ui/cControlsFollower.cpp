#include "cControlsFollower.h"

#include "cPicturePlace.h"

#include "MainWindow.h"
#include "WindowLayout.h"
#include "cPictureShelf.h"
#include "cTableFrame.h"
#include "cWindowBuilder.h"
#include "table/cPracticeTable.h"
#include "table/cTableController.h"
#include "text/cPracticeWording.h"
#include "text/cTableWording.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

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
std::vector<int> fanLefts(size_t count, const std::array<int, TableControls::cardPlaces>& design, int designStep,
                          int frameWidth)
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

cControlsFollower::cControlsFollower(MainWindow& window, cPictureShelf& pictures) : w(window), pictures(pictures) {}

void cControlsFollower::hidePlace(QLabel* label)
{
    // A hidden place lets its pixels go (a card's are 50 kB at the plain scale, and most of a
    // row's places are hidden at most times); they are made again when it shows.
    label->hide();
    if (shownPictures.erase(label))
        static_cast<cPicturePlace*>(label)->setPicture(QImage());
}

void cControlsFollower::applyPlace(QLabel* label, const PicturePlace& place)
{
    if (!place.visible) {
        hidePlace(label);
        return;
    }
    const int key = (static_cast<int>(place.picture.role) << 8) | (place.picture.deckValue & 0xff);
    const auto [shown, first] = shownPictures.try_emplace(label, key);
    if (first || shown->second != key) {
        static_cast<cPicturePlace*>(label)->setPicture(pictures.pictureFor(place.picture));
        label->setAccessibleName(cPictureShelf::describe(place.picture));
        shown->second = key;
    }
    label->show();
}

void cControlsFollower::applyCardRow(QWidget* frame, std::vector<QLabel*>& labels,
                                     const std::vector<PicturePlace>& places, const char* name,
                                     const std::array<int, TableControls::cardPlaces>& designLefts,
                                     QLabel* resultPicture)
{
    const size_t used = std::max(places.size(), designLefts.size());
    bool added = false;
    while (labels.size() < places.size()) {
        const int index = static_cast<int>(labels.size());
        labels.push_back(cWindowBuilder::makePicturePlace(
            frame, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index), {0, cardTop, cardWidth, cardHeight}));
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
            hidePlace(labels[i]);
        }
    }
}

void cControlsFollower::applySplitFrame(const TableControls& c, int f)
{
    cTableFrame* frame = w.frmSmallHand[f];
    const QString caption = cTableWording::shown(c.frmSmallHand[f]);
    frame->setTitle(caption);
    frame->setAccessibleName(caption.isEmpty() ? MainWindow::tr("Split hand %1").arg(f + 1)
                                               : MainWindow::tr("Split hand %1: %2").arg(f + 1).arg(caption));
    frame->setVisible(c.frmSmallHand[f].visible);

    const auto& extras = c.splitPicExtra[f];
    auto& extraLabels = w.splitPicExtra[f];
    while (extraLabels.size() < extras.size()) {
        const int index = static_cast<int>(extraLabels.size());
        extraLabels.push_back(cWindowBuilder::makePicturePlace(
            frame, QStringLiteral("splitPicExtra_%1_%2").arg(f).arg(index), {0, smallTop, smallWidth, smallHeight}));
        w.splitTotal[f]->raise();
    }
    // Seven places fit as designed; a longer hand closes up so all its cards stay in view.
    const size_t count = TableControls::smallPlaces + extras.size();
    const double step = extras.empty() ? smallStep : double(smallLastLeft - smallFirstLeft) / double(count - 1);
    auto leftOf = [&](size_t k) {
        const int offset = static_cast<int>(std::lround(step * static_cast<double>(k)));
        return f == 3 ? smallLastLeft - offset : smallFirstLeft + offset;
    };
    for (int k = 0; k < TableControls::smallPlaces; ++k) {
        const int index = f * TableControls::smallPlaces + k;
        w.splitPic[index]->move(leftOf(k), smallTop);
        applyPlace(w.splitPic[index], c.splitPic[index]);
    }
    for (size_t k = 0; k < extraLabels.size(); ++k) {
        if (k < extras.size()) {
            extraLabels[k]->move(leftOf(TableControls::smallPlaces + k), smallTop);
            applyPlace(extraLabels[k], extras[k]);
        } else {
            hidePlace(extraLabels[k]);
        }
    }
    applyCaption(w.splitTotal[f], c.splitTotal[f]);
}

void cControlsFollower::apply(const cTableController& table, const cPracticeTable* practice)
{
    const TableControls& c = table.controls();
    applyCardRow(w.Frame2, w.dealerCard, c.dealerCard, "dealerCard", WindowLayout::dealerLefts, w.picDealerResults);
    applyCardRow(w.Frame1, w.playerCard, c.playerCard, "playerCard", WindowLayout::playerLefts, w.picResults);
    // The rest as the table's controls say: captions, pictures and states first, then the
    // buttons in two passes.
    for (const WindowLayout::Control& row : WindowLayout::controls()) {
        if (auto* member = std::get_if<CaptionControl TableControls::*>(&row.driven)) {
            const CaptionControl& control = c.*(*member);
            if (row.kind == WindowLayout::Kind::ShoeFrame) {
                w.frmShoe->setTitle(cTableWording::shown(control));
                w.frmShoe->setVisible(control.visible);
            } else {
                applyCaption(w.*std::get<QLabel* MainWindow::*>(row.member), control);
            }
        } else if (auto* place = std::get_if<PicturePlace TableControls::*>(&row.driven)) {
            QLabel* label = w.*std::get<QLabel* MainWindow::*>(row.member);
            // The pay table's picture is the window's own; only whether it shows changes.
            if (row.kind == WindowLayout::Kind::PayTable)
                label->setVisible((c.*(*place)).visible);
            else
                applyPlace(label, c.*(*place));
        }
    }
    for (int f = 0; f < TableControls::smallFrames; ++f)
        applySplitFrame(c, f);
    w.pbShoe->setValue(std::clamp<int>(c.pbShoe, 0, 100));

    applyButtons(c);

    const QString speedName = MainWindow::tr("Dealer speed: %1").arg(paceName(table.getDealSpeed()));
    if (w.cmdSpeed->accessibleName() != speedName)
        w.cmdSpeed->setAccessibleName(speedName);

    if (c.focusRequests != focusRequestsSeen) {
        focusRequestsSeen = c.focusRequests;
        if (QWidget* target = focusWidgetFor(c.focus))
            target->setFocus(Qt::OtherFocusReason);
    }
    applyPractice(table, practice);
}

void cControlsFollower::applyButtons(const TableControls& c)
{
    for (auto pass : {ButtonPass::Gaining, ButtonPass::Losing}) {
        for (const WindowLayout::Control& row : WindowLayout::controls()) {
            auto* member = std::get_if<ButtonControl TableControls::*>(&row.driven);
            if (!member)
                continue;
            QPushButton* button = w.*std::get<QPushButton* MainWindow::*>(row.member);
            const ButtonControl& control = c.*(*member);
            // A focused button that goes away leaves the focus with the window itself until the
            // table names the next one: passed down the tab order during the dealer's turn it
            // would land on the sound list. A bet button disabled at its limit hands it to the
            // other bet button instead, so Enter and Tab go on from the bet.
            if (pass == ButtonPass::Losing && button->hasFocus() && (!control.enabled || !control.visible)) {
                QPushButton* other = button == w.cmdBetUp     ? w.cmdBetDown
                                     : button == w.cmdBetDown ? w.cmdBetUp
                                                              : nullptr;
                if (other && other->isEnabled() && other->isVisible())
                    other->setFocus(Qt::OtherFocusReason);
                else
                    w.setFocus(Qt::OtherFocusReason);
            }
            applyButton(button, control, pass);
        }
    }
}

void cControlsFollower::applyPractice(const cTableController& table, const cPracticeTable* practice)
{
    const bool on = practice != nullptr;
    w.lblPracticeBalance->setVisible(on);
    w.lblPracticeCount->setVisible(on);
    w.cmdLeavePractice->setVisible(on);
    w.cmdLeavePractice->setEnabled(on && !table.isDealInProgress());
    if (!on) {
        w.cmdStatistics->show();
        return;
    }
    // Cash Out, Reset Balance and Statistics belong to the real balance and record.
    for (QPushButton* real : {w.cmdCashOut, w.cmdReset, w.cmdStatistics})
        real->hide();
    w.lblPracticeBalance->setText(cPracticeWording::balance(table.getCredits()));
    w.lblPracticeBalance->setAccessibleName(w.lblPracticeBalance->text());
    w.lblPracticeCount->setText(
        cPracticeWording::runningCount(practice->bestDecisions(), practice->decisions(), practice->givenUp()));
    w.lblPracticeCount->setAccessibleName(w.lblPracticeCount->text());
}

QWidget* cControlsFollower::focusWidgetFor(FocusTarget target) const
{
    switch (target) {
    case FocusTarget::None: return nullptr;
    case FocusTarget::cmdPlay: return w.cmdPlay;
    case FocusTarget::cmdHit: return w.cmdHit;
    case FocusTarget::cmdStand: return w.cmdStand;
    case FocusTarget::cmdDoubleDown: return w.cmdDoubleDown;
    case FocusTarget::cmdSplit: return w.cmdSplit;
    case FocusTarget::cmdBetUp: return w.cmdBetUp;
    }
    return nullptr;
}
