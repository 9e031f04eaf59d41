#pragma once

namespace zorbel {

/// What the rider's model asks of the close-overtake bonus, which sits above it: none is counted while the
/// model blinks after a crash.
class IRiderBonus {
public:
    virtual ~IRiderBonus() = default;
    virtual void SetBonusEnabled(bool enabled) = 0;
};

} // namespace zorbel
