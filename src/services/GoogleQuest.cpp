/*
 * Counts named events on the games service, one per call. An id is looked up in the catalogue and
 * sent on if it names an event entry.
 */
#include "services/GoogleQuest.h"

#include "engine/EngineContext.h"
#include "platform/services/GamesService.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {

struct QuestState {
    Event<> onQuestCompleted;
};

} // namespace

void GoogleQuest::IncrementEvent(std::string_view id) {
    if (GoogleLogin::Status() != GoogleLogin::State::Connect) return;
    GamesService* games = OnlineServices::Current().games;
    const ServiceCatalogue::Entry* entry = OnlineServices::Catalogue().Find(id);
    // The login status is remembered from the last sign-in answer, so the service is also asked
    // whether it is authenticated now.
    if (!games || !games->IsAuthenticated() || !entry || entry->kind != ServiceCatalogue::Kind::Event) return;
    games->IncrementEvent(entry->id, 1);
}

Event<>& GoogleQuest::onQuestCompleted() {
    return EngineContext::Current().Get<QuestState>().onQuestCompleted;
}

} // namespace zorbel
