#pragma once

#include "odds/cCoachJudge.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class cDealEngine;
class cHintAdvisor;
class ISettingsStore;
class QWidget;

// The coach at the table: while it is on, a decision the hint rates below the best is held back
// and the Coach window asks what to play. Nothing about the deal changes meanwhile; the window is
// modal, so no key reaches the table while it is open. On or off is kept in the settings file.
class cCoach : public QObject {
    Q_OBJECT
public:
    // `window` owns the Coach window; the hint's `advisor` values the plays.
    cCoach(ISettingsStore& store, std::shared_ptr<cHintAdvisor> advisor, QWidget& window);

    bool isOn() const { return on; }
    // Turns the coach on or off and keeps it so; the switched signal follows.
    void setOn(bool on);

    // The play to make for the one chosen: that one, the best instead, or none at all. Opens the
    // Coach window when the chosen play is not the best; `asked` says whether it did.
    std::optional<CoachPlay> vet(CoachPlay chosen, const cDealEngine& table, bool& asked);

signals:
    void switched(bool on);

private:
    ISettingsStore& store;
    std::shared_ptr<cHintAdvisor> advisor;
    QWidget& window;
    bool on = false;
};
