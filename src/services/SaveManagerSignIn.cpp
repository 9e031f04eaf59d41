/*
 * Requests from the save manager go out to GoogleLogin through the two methods, and its connect
 * and disconnect notices come back through the subscriptions.
 */
#include "services/SaveManagerSignIn.h"

#include "services/GoogleLogin.h"

namespace zorbel {

SaveManagerSignIn::SaveManagerSignIn() {
    m_connect = GoogleLogin::onConnect().Subscribe([this](bool completed) { onConnect(completed); });
    m_disconnect = GoogleLogin::onDisconnect().Subscribe([this] { onDisconnect(); });
}

void SaveManagerSignIn::Initialize() {
    GoogleLogin::Initialize();
}

void SaveManagerSignIn::Connect() {
    GoogleLogin::Connect(false);
}

} // namespace zorbel
