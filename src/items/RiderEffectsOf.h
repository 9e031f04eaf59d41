#pragma once

namespace zorbel {

class Collider;
class IPlayerEffects;

/// The rider's effects behind a collider that touched a pickup: the first component implementing
/// IPlayerEffects on the collider's object or a parent of it, then anywhere below that root; null when the
/// collider belongs to no rider.
IPlayerEffects* RiderEffectsOf(const Collider& collider);

} // namespace zorbel
