/*
 * Checks the speed streaks drawn around the camera by setting the rider's speed and nitro, letting
 * frames pass, and reading both the drawn count and the mesh under the camera. It also makes sure
 * that drawing them leaves the game's random sequence untouched.
 */
#include "camera/SpeedLines.h"
#include "CameraFixture.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"

namespace zorbel::cameratest {
namespace {

class SpeedLinesTest : public CameraTest {
protected:
    SpeedLinesTest() {
        // The base fixture leaves the status at the countdown, in which no streaks would be drawn.
        Game::SetStatus(GameStatus::Playing);
        MakeScene({0.0f, 0.0f, 40.0f});
        lines = camera->gameObject()->AddComponent<SpeedLines>();
        Frame();
    }
    const Mesh& StreakMesh() {
        for (Transform* child : cam().children())
            if (auto* filter = child->gameObject()->GetComponent<MeshFilter>()) return *filter->mesh;
        // A static empty mesh keeps the returned reference valid after the failure has been
        // recorded.
        static const Mesh none;
        ADD_FAILURE() << "no streak mesh under the camera";
        return none;
    }

    SpeedLines* lines = nullptr;
};

TEST_F(SpeedLinesTest, NoneWhenSlowAllAtTopSpeedMoreAndLongerUnderNitro) {
    rider->speed = lines->fromSpeed - 1.0f;
    Frames(60);
    EXPECT_EQ(lines->drawn(), 0);
    EXPECT_TRUE(StreakMesh().triangles.empty());

    rider->speed = lines->fullSpeed;
    Frames(90);
    EXPECT_EQ(lines->drawn(), lines->count);
    const Bounds fast = StreakMesh().bounds();
    // In the camera's own frame: around the view axis, ahead of it, clear of the middle of the picture.
    EXPECT_GT(fast.min().z, 0.0f);
    // Vertices come four to a streak, hence the index divided by 4. Distance is measured from the
    // view axis in x and y only, and must exceed 2.
    for (std::size_t i = 0; i < StreakMesh().vertices.size(); ++i) {
        const Vector3& p = StreakMesh().vertices[i];
        EXPECT_GT(std::sqrt(p.x * p.x + p.y * p.y), 2.0f) << "streak " << i / 4;
    }

    rider->nitro = true;
    Frames(90);
    EXPECT_EQ(lines->drawn(), lines->count + lines->nitroCount);
    const Mesh& mesh = StreakMesh();
    ASSERT_GE(mesh.vertices.size(), 4u);
    // The length is copied into a number now because the mesh is held by reference and changes
    // once nitro is off.
    const float nitroLength = mesh.vertices[2].z - mesh.vertices[1].z;
    rider->nitro = false;
    Frames(90);
    const float plainLength = StreakMesh().vertices[2].z - StreakMesh().vertices[1].z;
    EXPECT_GT(nitroLength, plainLength * 1.5f);

    // Off when the race is not on.
    Game::SetStatus(GameStatus::Paused);
    Frames(120);
    EXPECT_EQ(lines->drawn(), 0);
}

TEST_F(SpeedLinesTest, StreakingLeavesTheGamesRandomNumbersAlone) {
    // A race replays from its seed: the streaks must not draw from the game's generator.
    rider->speed = lines->fullSpeed;
    rider->nitro = true;
    // Both runs start from the same seed and last 60 frames, so a single draw by the streaks would
    // shift the next value and break the equality.
    Random::InitState(7);
    Frames(60);
    const float withLines = Random::Value();
    lines->SetEnabled(false);
    Random::InitState(7);
    Frames(60);
    EXPECT_EQ(Random::Value(), withLines);
}

} // namespace
} // namespace zorbel::cameratest
