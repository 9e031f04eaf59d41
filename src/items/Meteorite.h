#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class GameObject;
class Renderer;

/// A meteorite: hidden until a trigger launches it, it flies straight ahead to its landing point, bursts
/// there and may scatter mines around it. It flies once and stays after landing.
class Meteorite : public Component {
public:
    /// Effect objects: the burst on landing and the trail in flight. Each is played through its particle
    /// system, or switched on and off when it has none.
    Ref<GameObject> explotionParticle;
    /// Audio events of its flight (heard from the meteorite as it comes) and of its landing.
    std::string fallEvent = "hazard_meteor_fall";
    std::string impactEvent = "hazard_meteor_impact";
    Ref<GameObject> trailParticle;

    /// Squared distance to the landing point that counts as landed.
    static constexpr float LAND_SQR_DISTANCE = 1.0f;
    /// Reach of the navigation query under a scattered mine.
    static constexpr float MINE_NAV_DISTANCE = 100.0f;

    /// Launches it toward `destine` (it flies along its own forward direction, so turn it first).
    void Init(const Vector3& destine, bool spawnMines, float speed, std::vector<Ref<GameObject>> minesItems,
              float radioSpawn, float countMines);
    /// In flight.
    bool IsFlying() const { return m_enable; }
    /// Mines made on landing.
    const std::vector<Ref<GameObject>>& Mines() const { return m_mines; }
    /// An effect is on: its particle system plays (a plain effect object: it is active).
    static bool IsPlaying(const Ref<GameObject>& effect);
    /// How many mines a draw of `c` scatters: ⌈c⌉, none for 0 or less.
    static int MineCount(float c);

    void Awake() override;
    void Update() override;

private:
    void Land();
    void Scatter();
    void ShowMesh(bool show);

    float m_speed = 0.0f;
    float m_radioSpwan = 0.0f;
    float m_maxSpwan = 0.0f;
    bool m_isSpawn = false;
    bool m_enable = false;
    std::vector<Ref<GameObject>> m_items;
    Vector3 m_destine;
    std::vector<Ref<Renderer>> m_meshes;
    std::vector<Ref<GameObject>> m_mines;
};

} // namespace zorbel
