/*
 * Draining comes before the deadline check, so an answer already waiting is delivered before its
 * request can time out.
 */
#include "services/ServicesPump.h"

#include "core/Game.h"
#include "engine/Time.h"
#include "platform/services/GamesService.h"
#include "platform/services/MainLoopQueue.h"
#include "services/GoogleCloud.h"
#include "services/OnlineServices.h"

namespace zorbel {

void ServicesPump::Flush() {
    if (GamesService* games = OnlineServices::Current().games) games->Flush();
}

void ServicesPump::Update() {
    if (MainLoopQueue* queue = OnlineServices::Current().queue) queue->Drain();
    GoogleCloud::CheckDeadlines();
    const GameStatus status = Game::Status();
    const bool racing = status == GameStatus::Playing || status == GameStatus::CountDown;
    const double now = Time::realtimeSinceStartup();
    // The time of the last flush stands still during a race, so after one longer than a second the
    // first frame outside it writes at once.
    if (!racing && now - m_lastFlush >= FLUSH_PERIOD) {
        m_lastFlush = now;
        Flush();
    }
}

void ServicesPump::OnApplicationFocus(bool focus) {
    if (!focus) Flush();
}

void ServicesPump::OnDestroy() {
    Flush();
}

} // namespace zorbel
