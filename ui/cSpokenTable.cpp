/*
 * Speaks the narrator's sentences through an announcer, but holds a sentence back while a dialog
 * has just closed or the window is inactive.
 */
#include "cSpokenTable.h"

#include "cAnnouncer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

cSpokenTable::cSpokenTable(QWidget& window) : QObject(&window), window(window), speech(new cAnnouncer(&window))
{
    window.installEventFilter(this);
    speakAnyway.setSingleShot(true);
    connect(&speakAnyway, &QTimer::timeout, this, &cSpokenTable::speakPending);
}

void cSpokenTable::tell(cTableNarrator::Action action, const cDealEngine& deal)
{
    speak(narrator.afterAction(action, deal));
}

void cSpokenTable::readAll(const cDealEngine& deal)
{
    speak(narrator.wholeTable(deal));
}

void cSpokenTable::speak(const QString& text)
{
    if (text.isEmpty())
        return;
    // exchange clears the flag, so only the next sentence after a dialog waits; a newer waiting
    // sentence replaces an older one.
    if (std::exchange(dialogShown, false) || !window.isActiveWindow()) {
        pendingSpeech = text;
        // Should the window not be told it is active again (no window manager), say it anyway.
        if (!speakAnyway.isActive())
            speakAnyway.start(500);
        return;
    }
    pendingSpeech.clear();
    speech->announce(text);
}

void cSpokenTable::speakPending()
{
    if (pendingSpeech.isEmpty())
        return;
    // Emptied as it is spoken, so the timer and the activation event never both speak it.
    speech->announce(std::exchange(pendingSpeech, QString()));
}

bool cSpokenTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::WindowActivate && !pendingSpeech.isEmpty())
        QTimer::singleShot(0, this, &cSpokenTable::speakPending);
    return QObject::eventFilter(watched, event);
}
