#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zorbel {

/// The flying saucer that carries an abducted vehicle's model away: it hovers over the vehicle, spinning,
/// and draws the model held at `reference` up into its beam.
class UFO : public Component {
public:
    /// Where an abducted model is held.
    Ref<Transform> reference;
    /// How high the model is drawn up during an abduction, in metres, and over how many seconds.
    float liftHeight = 3.0f;
    float liftSeconds = 2.0f;
    /// Degrees per second the saucer turns while it works.
    float spin = 180.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float m_time = 0.0f;
    Vector3 m_referenceStart; // the authored place of the holding point
};

} // namespace zorbel
