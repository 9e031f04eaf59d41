#pragma once

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "camera/CameraFov.h"
#include "camera/CameraPlayerFollow.h"
#include "camera/ICameraRider.h"
#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace zorbel::cameratest {

/// The rider as the camera sees it, with every reading a plain field.
class CameraRiderStandIn : public Component, public ICameraRider {
public:
    bool Accelerate() const override { return accelerate; }
    bool Brake() const override { return brake; }
    bool Nitro() const override { return nitro; }
    bool Jump() const override { return jump; }
    float Steer() const override { return steer; }
    bool IsFlying() const override { return isFlying; }
    float Speed() const override { return speed; }
    float Torque() const override { return torque; }
    float TorqueFOV() const override { return torqueFOV; }

    bool accelerate = false;
    bool brake = false;
    bool nitro = false;
    bool jump = false;
    float steer = 0.0f;
    bool isFlying = false;
    float speed = 0.0f;
    float torque = 0.0f;
    float torqueFOV = 0.0f;
};

/// A headless engine with a rider stand-in and the race camera as its template would build it: camera, body,
/// collider, follow and field of view. The race status is CountDown unless a test sets it.
class CameraTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 16.0f; // a power of two keeps the expected numbers exact
    static constexpr float CLIP = 650.0f;

    CameraTest() {
        Game::SetStatus(GameStatus::CountDown);
        flow.level.cameraClipingDistance = CLIP;
    }

    void MakeRider(const Vector3& position = Vector3::zero, const Vector3& euler = Vector3::zero) {
        GameObject* go = GameObject::Create("rider");
        go->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
        rider = go->AddComponent<CameraRiderStandIn>();
    }
    /// The camera; its Start runs on the next frame.
    void MakeCamera() {
        GameObject* go = GameObject::Create("camera");
        go->SetLayer(GameLayers::CAMERA);
        camera = go->AddComponent<Camera>();
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        body = go->AddComponent<Rigidbody>();
        follow = go->AddComponent<CameraPlayerFollow>();
        fov = go->AddComponent<CameraFov>();
    }
    /// A rider at `position` facing `euler` and the camera behind it.
    void MakeScene(const Vector3& position = Vector3::zero, const Vector3& euler = Vector3::zero) {
        MakeRider(position, euler);
        MakeCamera();
    }
    /// A trigger volume of `size` at `position` carrying the zone component Z.
    template <typename Z>
    Z* MakeZone(const Vector3& position, const Vector3& size) {
        GameObject* go = GameObject::Create("zone");
        go->SetLayer(GameLayers::TRIGGER);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->isTrigger = true;
        return go->AddComponent<Z>();
    }

    Transform& cam() const { return *camera->transform(); }
    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    FixedLevelFlow& flow = LevelFlow::StandIn();
    CameraRiderStandIn* rider = nullptr;
    Camera* camera = nullptr;
    Rigidbody* body = nullptr;
    CameraPlayerFollow* follow = nullptr;
    CameraFov* fov = nullptr;
};

/// Vectors equal within a tolerance per component, with both values in the failure message.
inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected, float tol = 1e-3f) {
    const Vector3 d = actual - expected;
    if (std::abs(d.x) <= tol && std::abs(d.y) <= tol && std::abs(d.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

} // namespace zorbel::cameratest
