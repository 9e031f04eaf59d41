#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class GameObject;

/// A hole in a road piece: at its start it tells the material of each listed mesh where the hole is, and
/// the road shader cuts it. A material has two hole slots, A and B.
class Hole : public Component {
public:
    static constexpr const char* CENTER_A = "_CenterA";
    static constexpr const char* CENTER_B = "_CenterB";
    static constexpr const char* RADIO_A = "_RadioA";
    static constexpr const char* RADIO_B = "_RadioB";

    /// The meshes whose shared material draws the hole.
    std::vector<Ref<GameObject>> meshRenders;
    /// Hole centre in this object's own space.
    Vector3 center;
    /// Hole radii.
    Vector3 radio = Vector3::one;
    /// Uses slot A (else B).
    bool isFirstHole = false;

    void Start() override;
};

} // namespace zorbel
