#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Image;

/// A skull's fire on the results page, drawn with the page: flame tongues along the bottom of its rectangle
/// that flicker and sway, and embers that rise and fade. It builds its pictures under its object when it
/// wakes; the flicker is a fixed function of time and the embers' paths come from a hash, so it looks the
/// same on every run and draws nothing from the game's random numbers.
class StatsFire : public Component {
public:
    static constexpr int FLAMES = 5;
    static constexpr int EMBERS = 10;

    /// Seconds the fire has burned.
    float age() const { return m_age; }

    void Awake() override;
    void Update() override;

private:
    struct Flame {
        Ref<Image> image;
        float height = 1.0f; // of the rectangle's height
        float phase = 0.0f;
    };
    struct Ember {
        Ref<Image> image;
        float born = 0.0f;
        std::uint32_t cycle = 0;
    };

    void Place();
    void Respawn(Ember& ember);

    std::vector<Flame> m_flames;
    std::vector<Ember> m_embers;
    float m_age = 0.0f;
};

} // namespace zorbel
