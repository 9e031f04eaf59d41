/*
 * Deactivates its object on waking unless the network is reachable and the opens counter is
 * non-zero. A missing web client or store counts as a failed test.
 */
#include "services/InternetBool.h"

#include "engine/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/services/WebClient.h"
#include "services/OnlineServices.h"

namespace zorbel {

void InternetBool::Awake() {
    WebClient* web = OnlineServices::Current().web;
    const KeyValueStore* store = OnlineServices::Current().store;
    const bool online = web && web->NetworkReachable();
    const bool openedBefore = store && store->GetInt(OPENS_KEY) != 0;
    if (!online || !openedBefore) gameObject()->SetActive(false);
}

} // namespace zorbel
