/*
 * Checks that a skin catalogue written in JSON is parsed with its bad fields reported, and that
 * its outfits and paints recolour the rider's meshes. Text goes through SkinCatalogue::Parse,
 * Dress puts the resulting lists on a PlayerSkins, and the skins then give their renderers
 * recoloured meshes. The tests read the colours back slot by slot from the mesh a renderer has at
 * that moment. Saved skin numbers in progress must be set before the rider is made, because the
 * skins put them on when they start.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "RiderLookFixture.h"
#include "engine/render/Material.h"
#include "rider/PlayerManager.h"
#include "rider/PlayerSkins.h"
#include "rider/SkinCatalogue.h"

namespace zorbel::ridertest {
namespace {

// Two outfits for Otto and three paints for Max, one of each with every colour spelt out.
constexpr const char* CATALOGUE = R"({
  "characters": {"Otto": [
    {"name": "Red", "price": 0, "jacket": "#FF0000", "trim": "#FFFFFF", "pants": "#202020", "gloves": "#101010", "helmet": "#FFFF00"},
    {"name": "Blue", "price": 400, "store": "outfit-blue", "jacket": "#0000FF", "trim": "#FFFFFF", "pants": "#202020", "gloves": "#101010", "helmet": "#00FFFF"}]},
  "motorcycles": {"Max": {"HPdetail": 120, "Wdetail": 140, "Ndetail": 4, "Sdetail": 35, "paints": [
    {"name": "Factory", "paint": "#1E6EEB", "accent": "#F6F6F6", "frame": "#40424C", "rims": "#C8CCD4", "seat": "#2C2422"},
    {"name": "Lime", "price": 250, "paint": "#78E128", "accent": "#222228", "frame": "#40424C", "rims": "#C8CCD4", "seat": "#2C2422"},
    {"name": "Night", "price": 900, "paint": "#101018", "accent": "#FF3FA4", "frame": "#40424C", "rims": "#C8CCD4", "seat": "#2C2422"}]}}
})";

/// A drawn part whose cube is dyed: half its corners read the paint slot, a quarter the accent, the rest are
/// white (a colour of their own).
MeshRenderer* DyedPart(const std::string& name, Transform* parent) {
    MeshRenderer* renderer = Part(name, parent);
    // A copy for this part alone, so its uv and colours can be changed without touching the cube
    // it came from.
    auto mesh = std::make_shared<Mesh>(*Cube());
    mesh->SetName(name);
    // The slot is appended for each corner in turn, so uv and vertices line up only because the
    // cube brings no uv of its own. With eight corners, 0 to 3 read the paint, 4 and 5 the accent,
    // 6 and 7 white.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->uv.push_back(SkinPalette::SlotUV(i < 4   ? SkinPalette::PAINT
                                               : i < 6 ? SkinPalette::ACCENT
                                                       : SkinPalette::WHITE));
    mesh->colors.assign(mesh->vertices.size(), Color::white);
    // The last corner sits in the white slot and gets a colour found in no skin, so a test can
    // tell whether dressing leaves such faces alone.
    mesh->colors.back() = Color::FromBytes(10, 20, 30);
    renderer->GetComponent<MeshFilter>()->mesh = mesh;
    return renderer;
}

/// The colour a renderer's mesh gives the faces of a slot now.
Color SlotColor(const MeshRenderer& renderer, int slot) {
    // The mesh is fetched anew on each call because putting on a skin can swap the mesh in the
    // filter.
    const Mesh& mesh = *renderer.GetComponent<MeshFilter>()->mesh;
    for (std::size_t i = 0; i < mesh.uv.size(); ++i)
        if (SkinPalette::SlotOf(mesh.uv[i]) == slot) return mesh.colors[i];
    // No corner reads the slot. Clear equals none of the colours the tests expect, so a missing
    // slot fails the comparison.
    return Color::clear;
}

/// A model's skins component over four renderers: two of the figure, the body and a wheel.
class PlayerSkinsTest : public RiderLookTest {
protected:
    void MakeSkinnedRider(const SkinCatalogue& catalogue) {
        MakeLookRider({}, [&](GameObject& go) {
            skins = go.AddComponent<PlayerSkins>();
            skins->character = {DyedPart("Torso", objectModel), DyedPart("Legs", objectModel)};
            bodyRenderer = DyedPart("Vehicle", objectModel);
            skins->vehicle = {bodyRenderer};
            skins->frontWheel = {DyedPart("Wheel", objectModel)};
            // Dressing comes last, when the renderer lists are filled, and still inside the setup,
            // so the skins have their lists when the rider starts.
            catalogue.Dress(*skins, "Otto", "Max");
        });
    }
    PlayerSkins* skins = nullptr;
};

TEST_F(PlayerSkinsTest, TheCatalogueNamesEveryBadFieldAndKeepsTheGoodEntries) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text holds a single mistake, and the message expected for it gives the file name, the
    // path to the field with list positions counted from 0, and the reason.
    const Case cases[] = {
        {"{ nope", "skins.json: (file): not valid JSON"},
        {R"({"characters": {}, "motorcycles": {}, "extra": 1})", "skins.json: extra: unknown field"},
        {R"({"characters": {"Otto": [{"name": "A", "jacket": "red", "trim": "#FFFFFF", "pants": "#202020", "gloves": "#101010", "helmet": "#FFFF00"}]}, "motorcycles": {}})",
         "skins.json: characters.Otto[0].jacket: must be a colour \"#RRGGBB\""},
        {R"({"characters": {"Otto": [{"name": "A", "trim": "#FFFFFF", "pants": "#202020", "gloves": "#101010", "helmet": "#FFFF00"}]}, "motorcycles": {}})",
         "skins.json: characters.Otto[0].jacket: missing"},
        {R"({"characters": {}, "motorcycles": {"Max": {"paints": [{"name": "P", "price": -5, "paint": "#000000", "accent": "#000000", "frame": "#000000", "rims": "#000000", "seat": "#000000"}]}}})",
         "skins.json: motorcycles.Max.paints[0].price: must be from 0 to 10000000"},
        {R"({"characters": {}, "motorcycles": {"Max": {"paints": [{"name": "P", "jacket": "#000000", "paint": "#000000", "accent": "#000000", "frame": "#000000", "rims": "#000000", "seat": "#000000"}]}}})",
         "skins.json: motorcycles.Max.paints[0].jacket: unknown field"},
        {R"({"characters": {}, "motorcycles": {"Max": {"HPdetail": "lots", "paints": []}}})",
         "skins.json: motorcycles.Max.HPdetail: must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogCapture log;
        const SkinCatalogue catalogue = SkinCatalogue::Parse(c.text, "skins.json");
        const auto& errors = catalogue.errors();
        // The message may stand anywhere in the list; on a failure the first error found is
        // printed as a hint.
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << (errors.empty() ? std::string("no errors") : errors.front());
        EXPECT_TRUE(log.Has(LogLevel::Error, c.error));
        // This bites in the two cases with a bad jacket, where Otto is listed and his only outfit
        // must be dropped. In the others the text names no character.
        for (const auto& character : catalogue.characters())
            EXPECT_TRUE(character.outfits.empty()) << "a bad outfit is left out";
    }
    const SkinCatalogue good = SkinCatalogue::Parse(CATALOGUE, "skins.json");
    // The Factory paint has no price and most entries have no store, so both fields can be left
    // out without an error.
    EXPECT_TRUE(good.errors().empty());
    ASSERT_NE(good.FindMotorcycle("Max"), nullptr);
    EXPECT_EQ(good.FindMotorcycle("Max")->paints.size(), 3u);
    EXPECT_EQ(good.FindCharacter("Otto")->outfits[1].store, "outfit-blue");
}

TEST_F(PlayerSkinsTest, SkinsDressTheirRenderersAndTheSavedOnesAreWornAtTheStart) {
    // Counted from 0, these are the Blue outfit and the Night paint.
    progress.characterSkin = 1;
    progress.motocycleSkin = 2;
    const SkinCatalogue catalogue = SkinCatalogue::Parse(CATALOGUE, "skins.json");
    MakeSkinnedRider(catalogue);
    EXPECT_EQ(skins->HPdetail, 120);
    EXPECT_EQ(skins->Sdetail, 35);
    ASSERT_EQ(skins->characterSkins.size(), 2u);
    EXPECT_EQ(skins->characterSkins[1].price, 400);
    EXPECT_EQ(skins->CharacterSkinIndex(), 1);
    EXPECT_EQ(skins->MotocycleSkinIndex(), 2);
    for (const Ref<MeshRenderer>& r : skins->character)
        EXPECT_EQ(SlotColor(*r, SkinPalette::PAINT), Color::FromBytes(0, 0, 255));
    // The Night accent #FF3FA4 in bytes: FF is 255, 3F is 63 and A4 is 164.
    EXPECT_EQ(SlotColor(*bodyRenderer, SkinPalette::ACCENT), Color::FromBytes(255, 63, 164));
    const Mesh& body = *bodyRenderer->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(body.colors.back(), Color::FromBytes(10, 20, 30)) << "faces that keep their own colour";
    EXPECT_EQ(bodyRenderer->sharedMaterial()->GetTexture("_MainTex"), nullptr)
        << "drawn without a texture to read";

    skins->ApplyMotocycleSkin(1);
    // The Lime paint #78E128 in bytes.
    EXPECT_EQ(SlotColor(*bodyRenderer, SkinPalette::PAINT), Color::FromBytes(120, 225, 40));
    EXPECT_EQ(SlotColor(*skins->frontWheel[0], SkinPalette::PAINT), Color::FromBytes(120, 225, 40))
        << "one paint colours it all";
    // Holding the pointer keeps this mesh alive, so a newly made one cannot turn up at the same
    // address and pass for it below.
    const auto painted = bodyRenderer->GetComponent<MeshFilter>()->mesh;
    // Changing to another paint and back must bring out the same mesh object, not an equal copy
    // painted again.
    skins->ApplyMotocycleSkin(2);
    skins->ApplyMotocycleSkin(1);
    EXPECT_EQ(bodyRenderer->GetComponent<MeshFilter>()->mesh, painted) << "a paint is painted once per part";
    skins->ApplyCharacterSkin(0);
    EXPECT_EQ(SlotColor(*skins->character[0], SkinPalette::PAINT), Color::FromBytes(255, 0, 0));
}

TEST_F(PlayerSkinsTest, SavedSkinNumbersOutsideTheListsFallBackToTheFirstSkin) {
    const SkinCatalogue catalogue = SkinCatalogue::Parse(CATALOGUE, "skins.json");
    struct Case {
        int outfit, paint;
    };
    // The lists hold 2 outfits and 3 paints, so 2 and 3 are the first numbers past their ends; the
    // others lie below zero or far beyond.
    for (const Case& c : {Case{7, -1}, Case{2, 3}, Case{-40, 1000000}}) {
        SCOPED_TRACE(c.outfit);
        progress.characterSkin = c.outfit;
        progress.motocycleSkin = c.paint;
        // Capturing starts before the rider is made, since the saved numbers are judged and
        // reported while it is being set up.
        LogCapture log;
        MakeSkinnedRider(catalogue);
        EXPECT_EQ(skins->CharacterSkinIndex(), 0);
        EXPECT_EQ(skins->MotocycleSkinIndex(), 0);
        // The first paint, Factory, is #1E6EEB, which is 30, 110, 235 in bytes.
        EXPECT_EQ(SlotColor(*bodyRenderer, SkinPalette::PAINT), Color::FromBytes(30, 110, 235));
        EXPECT_TRUE(log.Has(LogLevel::Error, Log::Cat("PlayerSkins: outfit ", c.outfit,
                                                      " is not among the 2 on offer; outfit 0 is worn")));
        EXPECT_TRUE(log.Has(LogLevel::Error, Log::Cat("PlayerSkins: paint ", c.paint,
                                                      " is not among the 3 on offer; paint 0 is worn")));
        // Moves off paint 0 first, so that the index of 0 checked below can only come from the
        // fallback for number 3.
        skins->ApplyMotocycleSkin(1);
        skins->ApplyMotocycleSkin(3); // the garage asks for one too many
        EXPECT_EQ(skins->MotocycleSkinIndex(), 0);
        // The next case builds its own rider and road, so these are removed at once.
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find("Road"));
        Object::DestroyImmediate(GameObject::Find("RoadSurface"));
    }
}

TEST_F(PlayerSkinsTest, InTheGarageTheModelWaitsToBeDressedAndUnknownModelsWearAPlainSkin) {
    GameObject* store = GameObject::Create("Garage");
    // The store flag has to be in the scene before the rider is made, as the skins decide at their
    // start whether to put on the saved ones.
    store->AddComponent<PlayerManager>()->isStore = true;
    progress.motocycleSkin = 1;
    const SkinCatalogue catalogue = SkinCatalogue::Parse(CATALOGUE, "skins.json");
    MakeSkinnedRider(catalogue);
    // A saved paint of 1 is waiting, yet -1 shows that no paint is on until the garage applies
    // one.
    EXPECT_EQ(skins->MotocycleSkinIndex(), -1);

    // This one has no game object and no renderers: Dress only has to fill its lists, with one
    // plain skin each for names the catalogue lacks.
    PlayerSkins plain;
    LogCapture log;
    catalogue.Dress(plain, "Nobody", "Rocket");
    EXPECT_EQ(plain.characterSkins.size(), 1u);
    EXPECT_EQ(plain.motocycleSkins.size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "SkinCatalogue: no paints for Rocket; a plain one is worn"));
}

} // namespace
} // namespace zorbel::ridertest
