#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/RaceState.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "progress/BoostType.h"
#include "progress/ControlModeType.h"
#include "progress/GameData.h"
#include "progress/LevelStatus.h"
#include "progress/PlayerCharacter.h"
#include "progress/PlayerMotocycle.h"
#include "progress/PrefsHooks.h"
#include "progress/SkullType.h"

namespace zorbel {

class KeyValueStore;

/// The one way into the progress record: owns the live record, fixes it up after every load, and hands it to
/// the save manager. Every operation is static and acts on `instance->gameData`; none of them saves.
class GamePrefs : public Component {
public:
    static constexpr float MAX_AUDIO = 0.0f;
    static constexpr float MIN_AUDIO = -80.0f;
    static constexpr int PRIMARY_BOOST = 0;
    static constexpr int SECUNDARY_BOOST = 1;
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* TUTORIAL_KEY = "tutorial-active";
    /// The version a loaded record is brought up to.
    static constexpr const char* CURRENT_VERSION = "1.2";

    /// The live facade; null before the first one wakes and after it is destroyed.
    static constexpr InstanceSlot<GamePrefs> instance{};
    /// The live record, shared with the save manager.
    std::shared_ptr<GameData> gameData = std::make_shared<GameData>();

    /// `store` holds the tutorial flag; it must outlive the component (null: the flag reads as pending).
    explicit GamePrefs(KeyValueStore* store = nullptr, PrefsHooks hooks = {});

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    /// The load fix-up: takes the save manager's record (or a new one), migrates its version, applies the
    /// display and language settings. Runs at start and on every reload notification.
    void OnReload();
    /// The version steps of the fix-up: an unversioned record gets the default sensibility and becomes "1.0";
    /// a "1.0" record becomes "1.2" with both volumes capped at the default.
    static void MigrateVersion(GameData& data);
    /// Saves locally and queues a cloud write; nothing happens until the facade has started.
    static void ForceSave();
    /// Saves locally only (what a focus change does); nothing happens until the facade has started.
    static void SaveLocal();

    // Plain properties.
    static std::uint64_t Money() { return Data().money; }
    static void SetMoney(std::uint64_t v) { Data().money = v; }
    static int Skulls() { return Data().skulls; }
    static void SetSkulls(int v) { Data().skulls = v; }
    static std::uint64_t AcumulatedMoney() { return Data().acumulatedMoney; }
    static void SetAcumulatedMoney(std::uint64_t v) { Data().acumulatedMoney = v; }
    static std::uint64_t CountPhysicItem() { return Data().countPhysicItems; }
    static void SetCountPhysicItem(std::uint64_t v) { Data().countPhysicItems = v; }
    static PlayerCharacter Character() { return PlayerCharacter(Data().playerCharacter); }
    static void SetCharacter(PlayerCharacter v) { Data().playerCharacter = int(v); }
    static ControlModeType ControlMode() { return ControlModeType(Data().controlMode); }
    static void SetControlMode(ControlModeType v) { Data().controlMode = int(v); }
    static bool IsAccelerateEnable() { return Data().accelerateIsEnable; }
    static void SetIsAccelerateEnable(bool v) { Data().accelerateIsEnable = v; }
    static float Sensibility() { return Data().sensibility; }
    static void SetSensibility(float v) { Data().sensibility = v; }
    static std::string SelectedLevel() { return Data().selectLevel; }
    static void SetSelectedLevel(std::string v) { Data().selectLevel = std::move(v); }
    static PlayerMotocycle SelectedShip() { return PlayerMotocycle(Data().selectedShip); }
    /// Grows `ships` to cover the index first; an index beyond the cap is refused (logged).
    static void SetSelectedShip(PlayerMotocycle v);
    static std::int32_t Language() { return Data().language; }
    static void SetLanguage(std::int32_t v) { Data().language = v; }
    static int vSync() { return Data().vsync; }
    static void SetVSync(int v) { Data().vsync = v; }
    static std::int64_t EndTicksRewardCoins() { return Data().endTicksRewardCoins; }
    static void SetEndTicksRewardCoins(std::int64_t v) { Data().endTicksRewardCoins = v; }
    static std::int64_t StartTicksRewardCoins() { return Data().startTicksRewardCoins; }
    static void SetStartTicksRewardCoins(std::int64_t v) { Data().startTicksRewardCoins = v; }
    static int SkinHelmet() { return Data().skinHelmet; }
    static void SetSkinHelmet(int v) { Data().skinHelmet = v; }
    static float MusicLevel();
    static void SetMusicLevel(float db);
    static float SfxLevel();
    static void SetSfxLevel(float db);
    static bool MusicMute() { return Data().audio.musicMute; }
    static void SetMusicMute(bool v) { Data().audio.musicMute = v; }
    static bool SfxMute() { return Data().audio.sfxMute; }
    static void SetSfxMute(bool v) { Data().audio.sfxMute = v; }
    static bool MusicIngameMute() { return Data().audio.musicIngameMute; }
    static void SetMusicIngameMute(bool v) { Data().audio.musicIngameMute = v; }
    /// The first-run tutorial is pending: the key-value entry holds 1 (the default).
    static bool Tutorial();
    static void SetTutorial(bool pending);

    // Skulls won in the run just finished; held only while the program runs.
    static bool LastSkullTime() { return s_lastSkullTime; }
    static void SetLastSkullTime(bool v) { s_lastSkullTime = v; }
    static bool LastSkullCombo() { return s_lastSkullCombo; }
    static void SetLastSkullCombo(bool v) { s_lastSkullCombo = v; }
    static bool lastSkullCoin() { return s_lastSkullCoin; }
    static void SetLastSkullCoin(bool v) { s_lastSkullCoin = v; }

    // Upgrades of the selected motorcycle.
    static int Engine() { return GetShipEngine(SelectedShip()); }
    static void SetEngine(int v) { SetShipEngine(SelectedShip(), v); }
    static int Jump() { return GetShipJump(SelectedShip()); }
    static void SetJump(int v) { SetShipJump(SelectedShip(), v); }
    static int Shield() { return GetShipShield(SelectedShip()); }
    static void SetShield(int v) { SetShipShield(SelectedShip(), v); }
    static int Nitro() { return GetShipNitro(SelectedShip()); }
    static void SetNitro(int v) { SetShipNitro(SelectedShip(), v); }

    // Per motorcycle; each grows `ships` to cover the index (refused, logged, beyond the cap).
    static bool UpdateShips(PlayerMotocycle index);
    static bool IsShipAvailable(PlayerMotocycle index);
    static void UnlockShip(PlayerMotocycle index);
    static int GetShipEngine(PlayerMotocycle index);
    static void SetShipEngine(PlayerMotocycle index, int value);
    static int GetShipJump(PlayerMotocycle index);
    static void SetShipJump(PlayerMotocycle index, int value);
    static int GetShipShield(PlayerMotocycle index);
    static void SetShipShield(PlayerMotocycle index, int value);
    static int GetShipNitro(PlayerMotocycle index);
    static void SetShipNitro(PlayerMotocycle index, int value);
    static float GetShipKm(PlayerMotocycle index);
    static void SetShipKm(PlayerMotocycle index, float value);
    static std::uint64_t GetShipTravelDistance(PlayerMotocycle index);
    static void SetTravelDistance(PlayerMotocycle index, std::uint64_t value);
    static int GetMotocycleSkin(PlayerMotocycle playerIndex);
    static void SetMotocycleSkin(PlayerMotocycle playerIndex, int skin);
    static bool UpdateSkins(PlayerMotocycle playerIndex, int skinIndex);
    static bool IsMotocycleSkinAviable(PlayerMotocycle playerIndex, int skinIndex);
    static void UnlockMotocycleSkin(PlayerMotocycle playerIndex, int skinIndex);

    // Helmets, by helmet number; each grows `helmts` to cover it.
    static bool UpdateHelmets(int index);
    static bool GetHelmet(int index);
    static bool IsHelmetAvailable(int index) { return GetHelmet(index); }
    static void SetHelmet(int index, bool value);

    // Levels, by name; a name never seen gets a new locked entry.
    static LevelData& GetLevelData(const std::string& name);
    static LevelStatus GetLevelStatus(const std::string& name);
    static void SetLevelStatus(const std::string& name, LevelStatus status);
    static float GetLevelBestTime(const std::string& name);
    /// Keeps the lower time; a stored 0 means no time yet.
    static void SetLevelBestTime(const std::string& name, float time);
    static float GetLevelLastTime(const std::string& name);
    static void SetLevelLastTime(const std::string& name, float time);
    static int GetLevelBestCombo(const std::string& name);
    /// Keeps the higher combo.
    static void SetLevelLastCombo(const std::string& name, int combo);
    static std::uint64_t GetLevelBestCoin(const std::string& name);
    /// Keeps the higher coin count.
    static void SetLevelLastCoin(const std::string& name, std::uint64_t coin);
    static int GetLevelAttemps(const std::string& name);
    static void SetLevelAttemps(const std::string& name, int attemps);
    static bool GetLevelGoldBlock(const std::string& name);
    static void SetLevelGoldBlock(const std::string& name, bool status);
    static bool GetLevelSkull(const std::string& levelName, SkullType skullType);
    /// Awards the skull; the record's skull count grows only the first time.
    static void SetLevelSkull(const std::string& levelName, SkullType skullType);
    static bool GetLevelPlayed(const std::string& levelName);
    static void SetLevelPlayed(const std::string& levelName, bool state);

    // Characters; each makes sure both exist first. Other indices are reported and ignored.
    static void InitializeCharacters();
    static bool IsCharacterAviable(PlayerCharacter character);
    static void UnlockCharacter(PlayerCharacter character);
    static int GetCharacterSkin(PlayerCharacter character);
    static void SetCharacterSkin(PlayerCharacter character, int index);
    static int GetCharacterSkinHelmet(PlayerCharacter character);
    static void SetCharacterSkinHelmet(PlayerCharacter character, int value);
    static bool UpdateCharacterSkins(PlayerCharacter character, int index);
    static bool IsCharacterSkinAvailable(PlayerCharacter character, int index);
    static void UnlockCharacterSkin(PlayerCharacter character, int index);

    // Power slots 0 and 1; each makes sure both exist first. Other indices are reported and ignored.
    static void InitializeBoosts();
    static bool IsBoostActive(int index);
    static void SetActiveBoost(int index, bool value);
    static BoostType GetBoostType(int index);
    static void SetBoostType(int index, BoostType value);
    static int GetBoostCount(int index);
    static void SetBoostCount(int index, int value);
    static void DecrementBoostCount(int index, int value);

    /// The live record (the engine's stand-in, never saved, with a logged error, when there is no facade).
    static GameData& Data();
    /// Saving is on: the facade has run its first start.
    bool savingActive() const { return m_saveActive; }

private:
    static PlayerData* Ship(PlayerMotocycle index);
    static CharacterData* CharacterEntry(PlayerCharacter character);
    static BoostData* Boost(int index);
    std::int32_t DeviceLanguage() const;

    // Which skulls the last race won: the race's own, so every race starts without.
    struct LastSkullTimeTag;
    struct LastSkullComboTag;
    struct LastSkullCoinTag;
    static constexpr RaceValue<bool, LastSkullTimeTag> s_lastSkullTime{false};
    static constexpr RaceValue<bool, LastSkullComboTag> s_lastSkullCombo{false};
    static constexpr RaceValue<bool, LastSkullCoinTag> s_lastSkullCoin{false};

    KeyValueStore* m_store;
    PrefsHooks m_hooks;
    bool m_saveActive = false;
    bool m_loaded = false; // the load fix-up has run once
};

} // namespace zorbel
