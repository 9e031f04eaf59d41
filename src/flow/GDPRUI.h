#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace zorbel {

/// The privacy prompt of the start-up scene: asked once, on the first start; once the player has accepted,
/// every later start goes straight on to the warm-up ("Preloading") without a word.
class GDPRUI : public Component {
public:
    /// The key-value entry that holds 1 once the player has accepted.
    static constexpr const char* KEY_GDPR = "ENABLE_PRIVACY_POLICY";
    static constexpr const char* LOADING_SCENE_NAME = "Preloading";

    /// The loading indicator, shown once the warm-up is on its way.
    Ref<GameObject> m_loading;
    /// The question and its buttons, hidden once it is answered (or was answered before).
    Ref<GameObject> prompt;

    /// Whether the player has accepted before; the accept itself (stores 1 under KEY_GDPR and starts what
    /// waits for it); the privacy policy's page. Without them the prompt shows every time and its accept
    /// only moves on.
    std::function<bool()> hasConsented;
    std::function<void()> accept;
    std::function<void()> openPolicy;

    /// The player accepted: kept, then on to the warm-up.
    void Confirm();
    /// Opens the privacy policy in the browser.
    void OpenPolicy();
    /// The warm-up has been asked for.
    bool loadingStarted() const { return m_started; }

    void Awake() override;
    void Start() override;

private:
    void LoadPreloading();

    bool m_started = false;
};

} // namespace zorbel
