#pragma once

#include "text/cTableNarrator.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;
class cAnnouncer;
class cDealEngine;

// What the table says to screen readers, none of it seen: each action's news, the whole table on
// request, and whatever else the window hands it. After a dialog the sentence waits until the
// table is the active window again, so that the reader's own words for the return do not cut it
// short.
class cSpokenTable : public QObject {
public:
    // Speaks for `window`, through an announcer it places there.
    explicit cSpokenTable(QWidget& window);

    cAnnouncer& announcer() { return *speech; }
    // The table whose deals are told from now on.
    void observe(const cDealEngine& deal) { narrator.observe(deal); }
    // What a table action changed.
    void tell(cTableNarrator::Action action, const cDealEngine& deal);
    // The whole table.
    void readAll(const cDealEngine& deal);
    void speak(const QString& text);
    // A message box or dialog opened inside the current handler: the next sentence waits.
    void dialogOpened() { dialogShown = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakPending();

    QWidget& window;
    cTableNarrator narrator;
    cAnnouncer* speech;
    bool dialogShown = false;
    QString pendingSpeech; // waits for the table to be the active window again
    QTimer speakAnyway;    // one for whatever waits, not one per sentence
};
