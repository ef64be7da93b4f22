/*
 * pause marks the thread held, and release closes the fence only when something held it since the
 * last release.
 */
#include "cDealerPacing.h"

#include <QThread>

#include <utility>

void cDealerPacing::pause(int milliseconds)
{
    heldTheThread = true;
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void cDealerPacing::release()
{
    if (std::exchange(heldTheThread, false))
        fence.closeNow();
}
