#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace zorbel {

class Player;
class PlayerShield;
class Renderer;

/// The headlight flares: two glows that idle softly, brighten with nitro and the throttle, and flare up on
/// the side the rider steers to; both go dark when the rider dies. A flare shows only to a camera ahead of it.
class PlayerLens : public Component {
public:
    /// The left and right flares (their renderers' own colour is what brightens).
    Ref<Renderer> leftLend;
    Ref<Renderer> rightLend;
    float idleBrightness = 0.5f;
    float minBrightness = 1.0f;
    float maxBrightness = 2.0f;
    float nitroBrightness = 0.2f;
    float speedBrightnes = 0.1f;
    float dumpBrightness = 10.0f;
    /// The flares' colour at brightness 1.
    Color color = Color(1.0f, 0.96f, 0.82f, 1.0f);
    /// Brightness at which a flare shows its full colour; above it the colour saturates.
    float fullBrightness = 3.5f;

    float LeftBrightness() const { return m_left; }
    float RightBrightness() const { return m_right; }

    void Start() override;
    void Update() override;

private:
    void Show(Renderer* flare, float brightness) const;

    Ref<Player> m_player;
    Ref<PlayerShield> m_shield;
    float m_left = 0.0f;
    float m_right = 0.0f;
};

} // namespace zorbel
