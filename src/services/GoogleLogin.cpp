/*
 * Tracks whether the player is signed in to the games service and tells listeners when that
 * changes. Initialize must find the service first, because Connect and Disconnect return early
 * until it has. Sign-in answers arrive through a callback, and a counter shared by Connect and
 * Disconnect decides whether an answer still counts. Status and IsAvailable can be asked with no
 * engine running.
 */
#include "services/GoogleLogin.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "platform/services/GamesService.h"
#include "services/GoogleAchievements.h"
#include "services/OnlineServices.h"

namespace zorbel {

namespace {

struct LoginState {
    GoogleLogin::State m_status = GoogleLogin::State::Disconnect;
    bool IsAvailable = false;
    Event<bool> onConnect;
    Event<> onDisconnect;
    int attempt = 0; // answers of an attempt overtaken by a sign-out are dropped
};

LoginState& Login() {
    return EngineContext::Current().Get<LoginState>();
}

} // namespace

bool GoogleLogin::IsGooglePlayAvailable() {
    GamesService* games = OnlineServices::Current().games;
    return games && games->IsAvailable();
}

void GoogleLogin::Initialize() {
    LoginState& s = Login();
    // A snapshot: a service that appears later goes unnoticed until Initialize runs again.
    s.IsAvailable = IsGooglePlayAvailable();
    if (s.IsAvailable) Log::Info("Google Play is avialable.");
    s.m_status = State::Disconnect;
}

void GoogleLogin::Connect(bool interactive) {
    LoginState& s = Login();
    GamesService* games = OnlineServices::Current().games;
    if (!s.IsAvailable || !games) return;
    // A newer Connect also overtakes an older one: with attempts 1 and 2 pending, the answer to 1
    // is ignored and raises no event.
    const int attempt = ++s.attempt;
    games->SignIn(interactive, [attempt](bool success) {
        LoginState& s = Login();
        if (attempt != s.attempt) return;
        // Set before the reload and the listeners, so both see the new status.
        s.m_status = success ? State::Connect : State::Disconnect;
        if (success) GoogleAchievements::ReloadAttachments();
        s.onConnect(success);
    });
}

void GoogleLogin::Disconnect() {
    LoginState& s = Login();
    GamesService* games = OnlineServices::Current().games;
    if (!s.IsAvailable || !games) return;
    // Advanced before SignOut, so a sign-in answer arriving during or after that call can't set
    // the status back to Connect.
    ++s.attempt;
    games->SignOut();
    s.m_status = State::Disconnect;
    s.onDisconnect();
}

GoogleLogin::State GoogleLogin::Status() {
    EngineContext* context = EngineContext::TryCurrent();
    const LoginState* s = context ? context->Find<LoginState>() : nullptr;
    return s ? s->m_status : State::Disconnect;
}

bool GoogleLogin::IsAvailable() {
    EngineContext* context = EngineContext::TryCurrent();
    const LoginState* s = context ? context->Find<LoginState>() : nullptr;
    return s && s->IsAvailable;
}

Event<bool>& GoogleLogin::onConnect() {
    return Login().onConnect;
}

Event<>& GoogleLogin::onDisconnect() {
    return Login().onDisconnect;
}

} // namespace zorbel
