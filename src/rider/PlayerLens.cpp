/*
 * Works out a target brightness for each flare from nitro, throttle and steering, eases the stored
 * values towards it and writes them out as material colours. Outside play or with controls
 * disabled, Update returns early and the flares keep their last colour. Show applies the viewing
 * angle to the drawn colour only, so the stored brightness does not depend on the camera.
 */
#include "rider/PlayerLens.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"

namespace zorbel {

void PlayerLens::Start() {
    m_player = GetComponentInParent<Player>();
    m_shield = GetComponentInParent<PlayerShield>();
    m_left = m_right = 0.0f;
    Show(leftLend.Get(), 0.0f);
    Show(rightLend.Get(), 0.0f);
}

void PlayerLens::Update() {
    if (!Game::isPlaying() || !Player::controlsEnable) return;
    const Player* player = m_player.Get();
    const PlayerShield* shield = m_shield.Get();
    // Death cuts both flares at once, without easing.
    if (shield && shield->Health <= 0.0f) {
        m_left = m_right = 0.0f;
    } else if (player) {
        const float base = minBrightness + idleBrightness + (player->Nitro() ? nitroBrightness : 0.0f) +
                           (player->Accelerate() ? speedBrightnes : 0.0f);
        const float steer = player->Steer();
        // With the defaults and no nitro or throttle, base is 1.5: steering left aims for 3.5 on
        // the left and 0.5 on the right, and riding straight gives 0.5 on both.
        const float left = steer < 0.0f ? base + maxBrightness : base - minBrightness;
        const float right = steer > 0.0f ? base + maxBrightness : base - minBrightness;
        const float k = dumpBrightness * Time::deltaTime();
        m_left = Mathf::Lerp(m_left, left, k);
        m_right = Mathf::Lerp(m_right, right, k);
    }
    Show(leftLend.Get(), m_left);
    Show(rightLend.Get(), m_right);
}

void PlayerLens::Show(Renderer* flare, float brightness) const {
    if (!flare) return;
    float k = fullBrightness > 0.0f ? Mathf::Clamp01(brightness / fullBrightness) : 1.0f;
    // A headlight flares only toward what it faces: seen from the chase camera behind, it would be a white
    // halo round the rider.
    if (const Camera* camera = Camera::main()) {
        const Transform* at = flare->transform();
        const Vector3 toCamera = (camera->transform()->position() - at->position()).normalized();
        // The dot product of the two directions is 0.5 at 60 degrees off the beam; the clamp turns
        // negative values behind the flare into 0.
        k *= Mathf::Clamp01(Vector3::Dot(at->forward(), toCamera));
    }
    flare->material().SetMainColor(Color(color.r * k, color.g * k, color.b * k, color.a));
}

} // namespace zorbel
