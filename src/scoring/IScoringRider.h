#pragma once

namespace zorbel {

/// What the run statistics read of the rider: its speed and two of its input flags. The rider controller
/// answers when nothing on the rider's object implements this; a stand-in implements it in tests.
class IScoringRider {
public:
    virtual ~IScoringRider() = default;
    virtual float Speed() const = 0;
    virtual bool Wheelie() const = 0;
    virtual bool Special() const = 0;
};

} // namespace zorbel
