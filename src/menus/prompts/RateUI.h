#pragma once

#include <functional>

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace zorbel {

/// The rating prompt ("Prompt-Rate"): rate the game on its store page, write to us, never ask again, or
/// later. Rating, writing and never do not close it; later and close do.
class RateUI : public Component {
public:
    static constexpr const char* KEY_RATE_BLOCK = "RATE_SHOW";
    static constexpr const char* KEY_RATE_CONFIRM = "RATE_CONFIRM";

    /// Run after each answer; empty when the home page opened the prompt.
    static std::function<void()>& onClose();
    /// Hidden when the home page opened the prompt (asking "never again" makes no sense there).
    Ref<GameObject> showAgainElements;
    /// Thanks the player once they have rated or written.
    Ref<Text> thanks;

    /// Whether the prompt should still be offered: neither "never" nor rated nor written.
    static bool IsShow();

    void Rate();
    void Feedback();
    void Never();
    void Later();
    void Close() { Later(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Closed();

    GameStatus m_status = GameStatus::Home;
    bool m_closing = false;
};

} // namespace zorbel
