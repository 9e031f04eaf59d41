#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace zorbel {

/// One motorcycle model as the race scene offers it: the model's number and its rider templates.
struct Motocycle {
    /// The model's number, 0 to 9 (as PlayerMotocycle).
    int32_t type = 0;
    /// The template ridden by Otto.
    Ref<GameObject> male;
    /// The template ridden by Lola.
    Ref<GameObject> famele;
};

/// Creates the scene's rider from the selected motorcycle and character, and its camera, when the race scene
/// starts. In the garage (isStore) it creates nothing.
class PlayerManager : public Component {
public:
    /// The characters, numbered as PlayerCharacter.
    static constexpr int32_t CHARACTER_OTTO = 0;
    static constexpr int32_t CHARACTER_LOLA = 1;

    /// The manager of the current scene.
    static constexpr InstanceSlot<PlayerManager> instance{};

    /// The camera template.
    Ref<GameObject> gameCamera;
    /// The models with their rider templates.
    std::vector<Motocycle> motocycles;
    /// The garage shows models but races none.
    bool isStore = false;
    /// The saved selection, written by whoever builds the scene from the progress record.
    int32_t character = CHARACTER_OTTO;
    int32_t motocycle = 0;
    /// The helmet the rider wears (0: none), put on as the rider is made.
    int32_t helmet = 0;

    /// What Start created (null when nothing).
    GameObject* InstancePlayer() const { return m_player.Get(); }
    GameObject* InstanceCamera() const { return m_camera.Get(); }

    /// Index of the first record of that model, 0 when there is none.
    int32_t GetIndex(int32_t type) const;
    /// The template of that model for that character; null (logged) when there are no records. A character
    /// that is neither Otto nor Lola is logged and rides Otto's template.
    GameObject* GetPlayer(int32_t character, int32_t motocycle) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<GameObject> m_player;
    Ref<GameObject> m_camera;
};

} // namespace zorbel
