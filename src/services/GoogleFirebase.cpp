/*
 * Passes events to the analytics backend while one flag is up, and drops them otherwise. The flag
 * and a set-up counter live in the engine's context. Initialize, or consent given after it, posts
 * a set-up task to the main loop, and that task alone raises the flag; revocation lowers it at
 * once. All the SendEvent forms end in Send, which tests the flag before looking for a backend.
 */
#include "services/GoogleFirebase.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "services/Analytics.h"
#include "services/OnlineServices.h"
#include "services/PrivacyConsent.h"

namespace zorbel {

namespace {

struct FirebaseState {
    bool IsActive = false;
    bool initialized = false;
    int setUp = 0; // a set-up overtaken by a revocation is dropped
};

FirebaseState* Find() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->Find<FirebaseState>() : nullptr;
}

void SetUp() {
    FirebaseState& s = EngineContext::Current().Get<FirebaseState>();
    // The task carries its own number: if set-up 1 is waiting and a revocation moves the counter
    // to 2, the task finds 1 != 2 and returns.
    const int setUp = ++s.setUp;
    // The service checks itself asynchronously; its answer comes on the main loop.
    OnlineServices::Post([setUp] {
        FirebaseState* s = Find();
        AnalyticsLog* log = OnlineServices::Current().analytics;
        // Conditions are tested again because engine state and consent may have changed between
        // posting and running.
        if (!s || setUp != s->setUp || !PrivacyConsent::HasConsented()) return;
        if (!log) {
            Log::Error("Could not resolve all Firebase dependencies: no analytics service");
            return;
        }
        log->SetCollectionEnabled(true);
        // Raised before GameStart, since Send drops whatever arrives while the flag is down.
        s->IsActive = true;
        Analytics::GameStart();
    });
}

void Send(std::string_view id, std::span<const AnalyticsParameter> parameters) {
    if (!GoogleFirebase::IsActive()) return;
    if (AnalyticsLog* log = OnlineServices::Current().analytics) log->LogEvent(id, parameters);
}

template <typename T>
void SendOne(std::string_view id, std::string_view param, T value) {
    // Send tests this too; testing here first avoids building the parameter for an event that
    // would be dropped.
    if (!GoogleFirebase::IsActive()) return;
    const AnalyticsParameter p[] = {{std::string(param), AnalyticsValue(value)}};
    Send(id, p);
}

} // namespace

void GoogleFirebase::Initialize() {
    FirebaseState& s = EngineContext::Current().Get<FirebaseState>();
    s.IsActive = false;
    s.initialized = true;
    if (PrivacyConsent::HasConsented()) SetUp();
}

bool GoogleFirebase::IsActive() {
    const FirebaseState* s = Find();
    return s && s->IsActive;
}

void GoogleFirebase::OnConsentChanged(bool consented) {
    EngineContext* context = EngineContext::TryCurrent();
    if (!context) return;
    FirebaseState& s = context->Get<FirebaseState>();
    if (consented) {
        // Consent given before Initialize needs nothing here, as Initialize reads the stored
        // answer itself. Once active, a repeated consent starts no second set-up.
        if (s.initialized && !s.IsActive) SetUp();
        return;
    }
    s.IsActive = false;
    // Makes a waiting set-up stale even if consent returns before it runs; the consent test alone
    // would let it through.
    ++s.setUp;
    if (AnalyticsLog* log = OnlineServices::Current().analytics) {
        log->SetCollectionEnabled(false);
        log->Erase();
    }
}

void GoogleFirebase::SendEvent(std::string_view id) {
    Send(id, {});
}
void GoogleFirebase::SendEvent(std::string_view id, std::span<const AnalyticsParameter> parameters) {
    Send(id, parameters);
}
void GoogleFirebase::SendEvent(std::string_view id, std::string_view param, std::string_view value) {
    SendOne(id, param, std::string(value));
}
void GoogleFirebase::SendEvent(std::string_view id, std::string_view param, float value) {
    SendOne(id, param, static_cast<double>(value));
}
void GoogleFirebase::SendEvent(std::string_view id, std::string_view param, std::int32_t value) {
    SendOne(id, param, static_cast<std::int64_t>(value));
}
void GoogleFirebase::SendEvent(std::string_view id, std::string_view param, double value) {
    SendOne(id, param, value);
}
void GoogleFirebase::SendEvent(std::string_view id, std::string_view param, std::int64_t value) {
    SendOne(id, param, value);
}

} // namespace zorbel
