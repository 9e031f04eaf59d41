#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameSceneFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"
#include "items/powers/TeleportBoost.h"
#include "items/powers/UFOBoost.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageScene.h"
#include "platform/KeyValueStore.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "rider/HelmetManager.h"
#include "rider/PlayerManager.h"

namespace zorbel::garagetest {

/// The colours the test riders' models are built in: the first paint, outfit and helmet of the test
/// catalogue.
inline const Color PAINT_0 = Color::FromBytes(30, 110, 235);
inline const Color OUTFIT_0 = Color::FromBytes(230, 60, 40);
inline const Color HELMET_0 = Color::FromBytes(255, 210, 30);

/// A one-triangle part in a colour, under `parent`.
inline GameObject* Part(const std::string& name, Transform* parent, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    auto mesh = std::make_shared<Mesh>(name);
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->colors = {color, color, color};
    mesh->triangles = {0, 1, 2};
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>();
    return go;
}

/// A rider template as the race makes them: an object with the generated model as its child (the
/// motorcycle's "Vehicle", the rider under "Seat" with its "Head" and "Helmet").
inline GameObject* RiderTemplate(int model, int character) {
    GameObject* rider =
        GameObject::CreateTemplate("rider-" + std::to_string(model) + "-" + std::to_string(character));
    GameObject* visual = GameObject::Create("model", rider->transform());
    Part("Vehicle", visual->transform(), PAINT_0);
    GameObject* seat = GameObject::Create("Seat", visual->transform());
    GameObject* body = Part("Body", seat->transform(), OUTFIT_0);
    GameObject* head = Part("Head", body->transform(), Color::white);
    Part("Helmet", head->transform(), HELMET_0);
    return rider;
}

/// The catalogue the tests sell: the built-in one with round prices, one motorcycle that needs skulls and
/// one coming soon, and the test models' colours as the first paint and outfit.
inline GarageCatalogue TestCatalogue() {
    GarageCatalogue c = GarageCatalogue::Defaults();
    const int prices[] = {2500, 1000, 2000, 0};
    const int skulls[] = {0, 0, 3, 0};
    for (int m = 0; m < 4; ++m) {
        c.motorcycles[static_cast<std::size_t>(m)].price = prices[m];
        c.motorcycles[static_cast<std::size_t>(m)].blockSkulls = skulls[m];
    }
    for (GarageCatalogue::Motorcycle& m : c.motorcycles) {
        m.paints = {
            {"FACTORY", PAINT_0, 0, {}}, {"PEARL", Color::white, 300, {}}, {"RED", Color::red, 600, {}}};
    }
    for (GarageCatalogue::Character& ch : c.characters)
        ch.outfits = {{"FIRST", OUTFIT_0, 0, {}}, {"BLUE", Color::blue, 400, {}}};
    return c;
}

/// The garage over the level flow: a progress record (in a store of its own, so what is saved can be read
/// back), four motorcycles (0 to 3) ridden by test riders, two helmets, three empty levels and the flow's
/// pages. A level's scene holds only its marker.
class GarageTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    GarageTest() {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        progress.Start(m_store.get(), m_folder.Path());
        for (int i = 0; i < 3; ++i)
            SceneManager::Register("L" + std::to_string(i), [i](Scene&) {
                GameObject::Create("L" + std::to_string(i) + " marker")->AddComponent<Game>();
            });
        GarageScene::Register(ZORBEL_CONTENT_DIR, [](PlayerManager& manager, HelmetManager& helmets) {
            for (int m = 0; m < 4; ++m)
                manager.motocycles.push_back({m, RiderTemplate(m, 0), RiderTemplate(m, 1)});
            helmets.helmets = {{"helmet-a", 10.0f, 300}, {"helmet-b", 25.0f, 900}};
        });
        GarageScene::SetCatalogue(TestCatalogue());
        FlowPages::Register();
        {
            Engine::BuildScope build;
            manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            for (int i = 0; i < 3; ++i) {
                Level l;
                l.levelName = "L" + std::to_string(i);
                l.unblockSkulls = i;
                manager->levels.push_back(l);
            }
        }
        Frame(); // the record loads, the manager starts
    }
    ~GarageTest() override { EndEngine(); } // the engine's objects go before the store they save to

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    /// Loads the garage alone and lets the stand start.
    void OpenGarage() {
        SceneManager::LoadScene(FlowScenes::GARAGE);
        Frames(3);
        ASSERT_NE(Garage::instace, nullptr);
    }
    MotocycleStand& Stand() { return Garage::instace->stand; }
    /// Shows the motorcycle of list position `index`.
    void Show(int index) {
        Stand().InstancePlayer(index);
        Frame();
    }
    template <typename T>
    T* Find(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// The power manager with its four powers, at these prices and maxima.
    BoostManager* MakePowers(int price = 40, int max = 3) {
        Engine::BuildScope build;
        GameObject* go = GameObject::Create("BoostManager");
        auto* powers = go->AddComponent<BoostManager>();
        powers->godHand = go->AddComponent<GodHandBoost>();
        powers->nitro = go->AddComponent<NitroBoost>();
        powers->ufo = go->AddComponent<UFOBoost>();
        powers->teleport = go->AddComponent<TeleportBoost>();
        for (BoostType t : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport}) {
            powers->GetBoost(t)->price = price;
            powers->GetBoost(t)->max = max;
        }
        return powers;
    }

    /// What the pages asked of the sound.
    const std::vector<std::string>& Sounds() { return GameAudio::StandIn().calls; }
    bool Loaded(const char* scene) { return SceneManager::IsLoaded(scene); }
    KeyValueStore& Store() { return *m_store; }

    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    ProgressBootstrap progress;
    LevelManager* manager = nullptr;
};

} // namespace zorbel::garagetest
