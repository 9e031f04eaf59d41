/*
 * Checks how a Model keeps its tree of parts and how that tree becomes a game object template.
 * Small models of unit cubes show how positions run through parents, what happens to a bad parent
 * and how one model is appended to another. A real motorcycle then goes through CreateTemplate,
 * and its objects are compared with the parts they came from.
 */
#include "MeshChecks.h"
#include "app/models/MeshBuilder.h"
#include "app/models/MotorcycleModels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel::modeltest {
namespace {

// The box is centred on the origin, so a unit cube reaches 0.5 each way and has 12 triangles.
std::shared_ptr<Mesh> Cube(float size) {
    MeshBuilder b;
    b.Box(Vector3::zero, {size, size, size}, Color::white);
    return b.Build("cube");
}

TEST(ModelTest, PartsArePlacedThroughTheirParents) {
    Model model("toy");
    int arm = model.AddPart("Arm", Cube(1), {1, 0, 0}, -1, false, Quaternion::Euler(0, 90, 0));
    model.AddPart("Hand", Cube(1), {0, 0, 2}, arm);
    // The arm's turn of 90 degrees about y takes the hand's +z offset to +x.
    Vector3 hand = model.PartPosition(model.Find("Hand"));
    // The arm stands at x = 1 and the turned offset adds 2, which makes 3; half a cube more gives
    // the 3.5 of the bounds.
    EXPECT_NEAR(hand.x, 3.0f, 1e-4f);
    EXPECT_NEAR(hand.z, 0.0f, 1e-4f);
    EXPECT_NEAR(model.bounds().max().x, 3.5f, 1e-4f);
    EXPECT_EQ(model.triangleCount(), 24);
    EXPECT_EQ(model.Find("Leg"), -1);
    EXPECT_EQ(model.Part("Leg"), nullptr);
}

TEST(ModelTest, ABadParentIsLoggedAndThePartGoesUnderTheRoot) {
    LogCapture log;
    Model model("toy");
    // The model is still empty, so there is no part 7 to hang this one under.
    int part = model.AddPart("Lost", Cube(1), Vector3::zero, 7);
    EXPECT_EQ(model.parts()[part].parent, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lost"));
}

TEST(ModelTest, AppendHangsTheOtherModelsRootsUnderThePart) {
    Model base("base"), extra("extra");
    base.AddPart("A", Cube(1), Vector3::zero);
    // A part without a mesh is allowed and serves purely as a place to attach to.
    int socket = base.AddPart("Socket", nullptr, {0, 1, 0});
    int b = extra.AddPart("B", Cube(1), Vector3::zero);
    extra.AddPart("C", Cube(1), {0, 1, 0}, b);
    base.Append(extra, socket);
    ASSERT_EQ(base.parts().size(), 4u);
    EXPECT_EQ(base.Part("B")->parent, socket);
    // Parent numbers have to be shifted on the way in. B is part 0 of its own model, but 0 is A in
    // the base, so a number copied unchanged would hang C under A.
    EXPECT_EQ(base.Part("C")->parent, base.Find("B"));
    // The socket's height of 1 and C's own offset of 1 add up to 2.
    EXPECT_NEAR(base.PartPosition(base.Find("C")).y, 2.0f, 1e-5f);
}

TEST(ModelTest, TemplateMirrorsThePartTreeWithSharedMeshesAndGlowingLamps) {
    Engine engine;
    Model bike = MotorcycleModels::Motorcycle(2, ModelLook::For(World::CityNight));
    GameObject* root = bike.CreateTemplate();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isTemplate());
    EXPECT_EQ(root->name(), bike.name());
    Transform* wheel = root->transform()->Find("Comand/FrontWheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->localPosition(), bike.Part("FrontWheel")->position);
    // These are shared pointers, so equality means the very same mesh and not a copy with equal
    // contents.
    EXPECT_EQ(wheel->GetComponent<MeshFilter>()->mesh, bike.Part("FrontWheel")->mesh);
    auto* body = root->transform()->Find("Vehicle")->GetComponent<MeshRenderer>();
    // The headlight may turn with the bars or sit on the frame, so both places are tried.
    auto* lamp = root->transform()->Find("Comand/Headlight");
    if (!lamp) lamp = root->transform()->Find("Headlight");
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(body->sharedMaterial(), nullptr);
    EXPECT_EQ(body->sharedMaterial()->shader(), "Lit");
    EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial()->shader(), "Unlit");
    Transform* seat = root->transform()->Find("Seat");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->GetComponent<MeshRenderer>(), nullptr) << "an attachment point draws nothing";
    GameObject* copy = GameObject::Instantiate(*root);
    EXPECT_NE(copy->transform()->Find("BackWheel"), nullptr);
}

} // namespace
} // namespace zorbel::modeltest
