#pragma once

#include "engine/Component.h"

namespace zorbel {

class AudioSystem;

/// Where the game is heard from: its object's position and facing. Of the listeners switched on, the one
/// switched on last is heard through; switching it off hands back to the one before.
class AudioListener : public Component {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* m_system = nullptr;
};

} // namespace zorbel
