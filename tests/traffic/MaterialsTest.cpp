/*
 * Checks how a vehicle picks one paint variant and applies it across its parts. Each test builds a
 * vehicle whose component is switched off, seeds the random generator where the draw matters, then
 * switches the component on, which makes it draw a variant and set the renderers' materials. The
 * results are read back through the material names and the current variant. Another draw needs the
 * component switched off and on again.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/EnemyMaterials.h"

namespace zorbel::traffictest {
namespace {

using Paints = std::vector<std::shared_ptr<Material>>;

// The index goes into the name, so "body2" tells a test which variant a part is wearing.
Paints MakePaints(const std::string& part, int count) {
    Paints paints;
    for (int i = 0; i < count; ++i)
        paints.push_back(std::make_shared<Material>(part + std::to_string(i)));
    return paints;
}

/// A vehicle with painted parts; its EnemyMaterials starts switched off so each test enables it when ready.
class Materials : public scenetest::GameSceneTest {
protected:
    EnemyMaterials* MakeVehicle(const std::vector<Paints>& parts) {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("car");
        auto* materials = go->AddComponent<EnemyMaterials>();
        // Switched off before its records exist, so that no draw is made until the test has filled
        // them and set its seed.
        materials->SetEnabled(false);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            GameObject* part = GameObject::Create("part" + std::to_string(i), go->transform());
            auto* renderer = part->AddComponent<MeshRenderer>();
            // All parts start with the same material object, so comparing pointers shows whether a
            // part was left alone.
            renderer->SetSharedMaterial(original);
            materials->randomElements.push_back({renderer, parts[i]});
        }
        return materials;
    }
    static MeshRenderer* RendererOf(EnemyMaterials* m, std::size_t i) {
        return m->randomElements[i].meshRenderer.Get();
    }

    std::shared_ptr<Material> original = std::make_shared<Material>("original");
};

TEST_F(Materials, EveryPartWearsTheSameDrawnVariantAndASeedRepeatsTheDraws) {
    EnemyMaterials* materials = MakeVehicle({MakePaints("body", 4), MakePaints("doors", 4)});
    std::vector<int> first, second;
    // The same seed is set before each run, so both lists must hold the same 40 draws.
    for (std::vector<int>* run : {&first, &second}) {
        Random::InitState(42);
        for (int i = 0; i < 40; ++i) {
            materials->SetEnabled(true);
            const int v = materials->currentVariant();
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 4);
            EXPECT_EQ(RendererOf(materials, 0)->sharedMaterial()->name(), "body" + std::to_string(v));
            EXPECT_EQ(RendererOf(materials, 1)->sharedMaterial()->name(), "doors" + std::to_string(v));
            run->push_back(v);
            materials->SetEnabled(false);
        }
    }
    EXPECT_EQ(first, second);
    // Forty draws are expected to bring up each of the four variants at least once.
    for (int v = 0; v < 4; ++v)
        EXPECT_NE(std::find(first.begin(), first.end(), v), first.end()) << v;
}

TEST_F(Materials, ShortOrEmptyRecordsLeaveTheirPartsAlone) {
    struct Case {
        const char* name;
        int firstCount, secondCount;
    };
    // The first record sets the range of the draw. With none there the variant is -1; with three
    // it is 0 to 2, and the second record, holding one paint, can follow only variant 0.
    const Case cases[] = {{"first record offers nothing", 0, 3}, {"second record offers fewer", 3, 1}};
    for (const Case& c : cases) {
        EnemyMaterials* materials =
            MakeVehicle({MakePaints("a", c.firstCount), MakePaints("b", c.secondCount)});
        Random::InitState(3);
        for (int i = 0; i < 20; ++i) {
            materials->SetEnabled(true);
            const int v = materials->currentVariant();
            if (c.firstCount == 0) {
                EXPECT_EQ(v, -1) << c.name;
                EXPECT_EQ(RendererOf(materials, 0)->sharedMaterial(), original) << c.name;
            }
            if (v >= c.secondCount) {
                EXPECT_EQ(RendererOf(materials, 1)->sharedMaterial(), original) << c.name;
            }
            materials->SetEnabled(false);
            // A draw of 0 paints the second part. Without this reset that paint would still be
            // there in a later round that draws 1 or 2 and expects the original.
            RendererOf(materials, 1)->SetSharedMaterial(original);
        }
    }
}

TEST_F(Materials, ARecordWithoutARendererIsSkipped) {
    EnemyMaterials* materials = MakeVehicle({MakePaints("a", 2)});
    // Inserted at the front, so the real part moves to index 1 and the variant has to be drawn
    // even though the first record has no renderer.
    materials->randomElements.insert(materials->randomElements.begin(), {nullptr, MakePaints("ghost", 2)});
    materials->SetEnabled(true);
    EXPECT_EQ(RendererOf(materials, 1)->sharedMaterial()->name(),
              "a" + std::to_string(materials->currentVariant()));
}

} // namespace
} // namespace zorbel::traffictest
