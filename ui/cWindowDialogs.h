#pragma once

#include "table/cPracticeDrill.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IDealHistory;
class ISettingsStore;
class ISoundRequests;
class QWidget;
class cCoach;
class cDealEngine;
class cStrategyChart;
class frmStatistics;
class frmStrategy;

// The windows the table opens over itself: message boxes, Reset Balance, About, Statistics with
// the Practise window it leads to, and the Strategy window, which stays beside the table once
// opened.
class cWindowDialogs {
public:
    using MessageFn = std::function<void(const QString&)>;
    // The chart of the bet the table stands at (practice of chart spots reads it), or null.
    using ChartFn = std::function<std::shared_ptr<const cStrategyChart>()>;

    // Over `window`; the files the windows read are in `assetRoot`.
    cWindowDialogs(QWidget& window, const QString& assetRoot);

    // Where message boxes go (tests record them instead of showing them).
    void setMessagePresenter(MessageFn presenter) { showMessage = std::move(presenter); }
    const MessageFn& presenter() const { return showMessage; }
    void message(const QString& text) { showMessage(text); }

    bool resetBalance(ISettingsStore& store);
    void about(ISoundRequests& sound);
    // The record's window. Between deals it offers Deal again and Practise: the drill chosen
    // there, if any, is returned.
    std::optional<cPracticeDrill> statistics(IDealHistory& history, bool betweenDeals, const ChartFn& chart);
    // Opens the Strategy window (made the first time) on the table's position.
    void strategy(cCoach& coach, const cDealEngine& table);
    // The Strategy window, once it has been opened.
    frmStrategy* strategyWindow() const { return strategyShown; }

private:
    std::optional<cPracticeDrill> choosePractice(frmStatistics& statistics, const ChartFn& chart);

    QWidget& window;
    QString assets;
    MessageFn showMessage;
    frmStrategy* strategyShown = nullptr; // made when first opened, then kept
};
