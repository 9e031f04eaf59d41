#pragma once

#include <functional>

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"

namespace zorbel {

/// The confirmation prompt ("Prompt-Quit"): the page that opens it sets what its two answers do. Its continue
/// button runs `onContinue` (stay); its exit button restores the status the prompt found and runs `onExit`
/// (leave). The back key gives the safe answer, continue.
class QuitUI : public Component {
public:
    static constexpr InstanceSlot<QuitUI> instace{};

    std::function<void()> onContinue;
    std::function<void()> onExit;

    void Continue();
    void Close();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameStatus m_found = GameStatus::StartGame;
    bool m_answered = false; // one answer per prompt: a second press does nothing
};

} // namespace zorbel
