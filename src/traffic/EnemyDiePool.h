#pragma once

namespace zorbel {

class EnemyDie;

/// Where a finished traffic vehicle goes back to be reused. The race's spawner serves by default; tests and
/// tools can put their own in front of it.
class IEnemyDiePool {
public:
    virtual ~IEnemyDiePool() = default;
    /// Takes the vehicle back now (`delay` 0) or `delay` seconds from now.
    virtual void Remove(EnemyDie& vehicle, float delay) = 0;
};

} // namespace zorbel
