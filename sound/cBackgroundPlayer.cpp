#include "cBackgroundPlayer.h"

#include <utility>

cBackgroundPlayer::~cBackgroundPlayer()
{
    stopRun(0);
}

void cBackgroundPlayer::startRun(Run run)
{
    stopRun(0);
    running.store(true);
    thread = std::jthread([this, run = std::move(run)](std::stop_token stop) {
        run(stop);
        running.store(false);
    });
}

bool cBackgroundPlayer::isRunning() const
{
    return running.load();
}

void cBackgroundPlayer::stopRun(int32_t)
{
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
}
