#pragma once

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace zorbel {

/// Ties an object to the navigation mesh. The game moves its objects itself; the agent never plans paths.
///
/// With `updatePosition` on, after the game's Update the agent puts the object back on the mesh each frame:
/// the nearest mesh point to the object's foot (its position less `baseOffset`), with the object `baseOffset`
/// above it. With it off the agent leaves the transform alone and only keeps `nextPosition` for the game to
/// read and write. A disabled agent (the object is airborne) does nothing, and is not on the mesh.
class NavMeshAgent : public Component {
public:
    /// How far from the foot the agent looks for the mesh.
    static constexpr float SNAP_DISTANCE = 10.0f;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent&) = default;

    /// Height of the object's position above the mesh.
    float baseOffset() const { return m_baseOffset; }
    void SetBaseOffset(float offset) { m_baseOffset = offset; }
    /// Whether the agent moves the object onto the mesh.
    bool updatePosition() const { return m_updatePosition; }
    void SetUpdatePosition(bool update) { m_updatePosition = update; }
    /// Recorded for the game's intent only: the agent never steers, so it never turns the object.
    bool updateRotation() const { return m_updateRotation; }
    void SetUpdateRotation(bool update) { m_updateRotation = update; }
    /// Recorded for the game's intent only: the mesh faces straight up, so there is no up axis to follow.
    bool updateUpAxis() const { return m_updateUpAxis; }
    void SetUpdateUpAxis(bool update) { m_updateUpAxis = update; }
    /// The areas the agent may stand on.
    int areaMask() const { return m_areaMask; }
    void SetAreaMask(int mask) { m_areaMask = mask; }

    /// The agent's simulated position: its point on the mesh (without the base offset).
    const Vector3& nextPosition() const {
        Resolve();
        return m_nextPosition;
    }
    /// Moves the simulated position to the mesh point nearest `position`; kept as it was when no mesh is in
    /// reach or the agent is disabled. The transform is not moved. The game hands positions over every
    /// frame and seldom reads them back: the mesh is searched when the position is next read, for the
    /// last position handed over.
    void SetNextPosition(const Vector3& position);
    /// Puts the agent on the mesh point nearest `position` and, with `updatePosition`, the object above it.
    /// False (logged) when the agent is disabled or no mesh is in reach.
    bool Warp(const Vector3& position);
    /// The agent stood on the mesh at its last placement.
    bool isOnNavMesh() const {
        Resolve();
        return m_onNavMesh && isActiveAndEnabled();
    }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The mesh point nearest `foot` within reach, into m_nextPosition; false when there is none.
    bool Snap(const Vector3& foot) const;
    /// Searches the mesh for a position handed over and not yet looked up.
    void Resolve() const {
        if (!m_handedOver) return;
        m_handedOver = false;
        Snap(m_handedPosition);
    }
    Vector3 Foot() const;
    void PlaceObject();

    float m_baseOffset = 0.0f;
    bool m_updatePosition = true;
    bool m_updateRotation = true;
    bool m_updateUpAxis = true;
    int m_areaMask = NavMesh::AllAreas;
    mutable Vector3 m_nextPosition;
    mutable bool m_onNavMesh = false;
    mutable bool m_handedOver = false; // SetNextPosition's position waits in m_handedPosition
    Vector3 m_handedPosition;
};

} // namespace zorbel
