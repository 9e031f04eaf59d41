#pragma once

namespace zorbel {

/// The rider's engine sound as others read it: the pitch it plays at, which the HUD's rev needles follow.
class IPlayerEngineSound {
public:
    virtual ~IPlayerEngineSound() = default;
    /// The engine channels' pitch, 0 or more (1 at idle).
    virtual float EnginePitch() const = 0;
};

} // namespace zorbel
