/*
 * Keeps the privacy answer in the key-value store and passes each change on to analytics and ads.
 * Without a store, consent reads as not given.
 */
#include "services/PrivacyConsent.h"

#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "services/AdsController.h"
#include "services/GoogleFirebase.h"
#include "services/OnlineServices.h"

namespace zorbel {

bool PrivacyConsent::HasConsented() {
    const KeyValueStore* store = OnlineServices::Current().store;
    return store && store->GetInt(KEY_GDPR) == 1;
}

void PrivacyConsent::Accept() {
    KeyValueStore* store = OnlineServices::Current().store;
    if (!store || !store->SetInt(KEY_GDPR, 1)) return; // an answer that cannot be kept is no consent
    // Told after the store holds 1, because the analytics set-up reads the stored answer again
    // through HasConsented.
    GoogleFirebase::OnConsentChanged(true);
    AdsController::OnConsentChanged(true);
}

void PrivacyConsent::Revoke() {
    KeyValueStore* store = OnlineServices::Current().store;
    if (store && !store->SetInt(KEY_GDPR, 0))
        Log::Error(
            "PrivacyConsent: the withdrawal could not be stored; nothing is recorded this session, but the "
            "next start will ask again only if it can be stored then");
    // Reached even when storing failed or no store exists, so a withdrawal takes effect in this
    // session regardless.
    GoogleFirebase::OnConsentChanged(false);
    AdsController::OnConsentChanged(false);
}

} // namespace zorbel
