#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "core/LevelFlow.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "hud/HudScenes.h"
#include "hud/HudServices.h"
#include "rider/PlayerFixture.h"
#include "scoring/MoneyManager.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/Stats.h"
#include "ui/text/AtlasText.h"

namespace zorbel::hudtest {

/// The rider's world with the finish 380 m down the road, the run's scoring parts on the rider, and a level
/// asking for 25 combos and 120 coins; the race is playing.
class HudTest : public ridertest::PlayerWorldTest {
protected:
    static constexpr float STEP = 1.0f / 32.0f;
    static constexpr float FINISH_Z = 380.0f;

    void SetUp() override {
        Screen::SetResolution(1280, 720);
        LevelFlow::StandIn().level.minCombo = 25;
        LevelFlow::StandIn().level.minCoins = 120;
        MakeRoad();
        GameObject::Create(FINISH_NAME)->transform()->SetPosition({0.0f, 0.0f, FINISH_Z});
        MakePlayer();
        {
            Engine::BuildScope build;
            stats = player->gameObject()->AddComponent<Stats>();
            money = player->gameObject()->AddComponent<MoneyManager>();
            bonus = player->gameObject()->AddComponent<PlayerBonusControl>();
        }
        HudScenes::Register();
    }

    /// Lays the HUD over the race and runs a frame.
    void LoadHud() {
        SceneManager::LoadScene(HudScenes::CONTROL_HUD, LoadSceneMode::Additive);
        Frame(STEP);
    }
    template <typename T>
    T* Find() const {
        return GameObject::FindObjectOfType<T>(true);
    }
    /// The text an element shows.
    template <typename T>
    std::string TextOf() const {
        const AtlasText* text = Find<T>()->template GetComponent<AtlasText>();
        return text ? text->text : "(no text)";
    }
    /// Holds the rider still: no speed, no throttle.
    void Stop() {
        player->SetAccelerate(false);
        engine->SetSpeed(0.0f);
    }

    static constexpr const char* FINISH_NAME = "game_finish";
    FixedHudServices& services = HudServices::StandIn();
    Stats* stats = nullptr;
    MoneyManager* money = nullptr;
    PlayerBonusControl* bonus = nullptr;
};

} // namespace zorbel::hudtest
