#include "progress/GamePrefs.h"

#include <algorithm>
#include <limits>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "progress/SaveGameManager.h"
#include "progress/SaveLimits.h"
#include "progress/SystemLanguage.h"

namespace zorbel {

namespace {

// Applied on reading as well as on writing, because a loaded record can hold a level outside the
// range. A stored 5 reads as 0 and a stored -100 reads as -80, while the stored value itself stays
// as it was.
float ClampAudio(float db) {
    return std::clamp(db, GamePrefs::MIN_AUDIO, GamePrefs::MAX_AUDIO);
}

// Where a level sits on the volume scale, 0 at MIN_AUDIO and 1 at MAX_AUDIO.
float AudioPosition(float db) {
    // The scale is linear in decibels: -16 gives (-16 + 80) / 80 = 0.8, and -40 gives 0.5.
    return (db - GamePrefs::MIN_AUDIO) / (GamePrefs::MAX_AUDIO - GamePrefs::MIN_AUDIO);
}

// A position on the AudioPosition scale, not a decibel level. It corresponds to -16 dB, the level
// the migration writes.
constexpr float MIGRATION_AUDIO_CAP = 0.8f;

// Makes `index` valid and never shrinks the list: size 1 with index 3 becomes size 4, the new
// entries being value-initialized. The caller checks the index first, since it alone decides how
// much is allocated. Growth may move the elements, so earlier pointers and references into the
// list are then stale.
template <typename T>
void GrowTo(std::vector<T>& list, std::size_t index) {
    if (list.size() <= index) list.resize(index + 1);
}

} // namespace

GamePrefs::GamePrefs(KeyValueStore* store, PrefsHooks hooks) : m_store(store), m_hooks(std::move(hooks)) {}

// The first component to wake becomes the instance and survives scene changes. A later one
// destroys its own object and returns before touching the hooks or the shared slot.
void GamePrefs::Awake() {
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    if (m_hooks.keepScreenOn) m_hooks.keepScreenOn();
    // Saving stays off until Start has loaded a record, so a focus change in between can't write
    // the empty default record over stored progress.
    m_saveActive = false;
    instance = this;
    DontDestroyOnLoad(gameObject());
}

// A duplicate may still get here before its destruction takes effect, hence the instance test.
// Without a save manager there is nothing to subscribe to, and OnReload creates a new record.
void GamePrefs::Start() {
    if (instance != this) return;
    if (SaveGameManager* saves = SaveGameManager::instance)
        Keep(saves->onReload.Subscribe(Delegate<>::From<&GamePrefs::OnReload>(this)));
    // Called directly because a load that finished before the subscription would send no further
    // notification.
    OnReload();
    // Must come after OnReload: from here on saves hand over `gameData`, which has to be the
    // loaded record by then.
    m_saveActive = true;
}

void GamePrefs::OnDestroy() {
    // A destroyed duplicate must not clear the slot that the live facade still occupies.
    if (instance != this) return;
    instance = nullptr;
}

// Saves on losing and on gaining focus alike, as the argument is ignored. The instance test keeps
// a duplicate from triggering a save.
void GamePrefs::OnApplicationFocus(bool) {
    if (instance == this) SaveLocal();
}

// The hook, when set, replaces the system detection. The result is used only when a new record is
// created.
std::int32_t GamePrefs::DeviceLanguage() const {
    return m_hooks.systemLanguage ? m_hooks.systemLanguage() : SystemLanguage::Detect();
}

void GamePrefs::OnReload() {
    std::shared_ptr<GameData> data = SaveGameManager::instance ? SaveGameManager::instance->Get() : nullptr;
    if (!data) {
        // The manager holds no record (none stored, or the stored one was unreadable). After the first load
        // the facade's own record may hold unsaved progress of this run: keep it rather than start over.
        data =
            m_loaded && gameData ? gameData : std::make_shared<GameData>(GameData::Create(DeviceLanguage()));
    }
    // The pointer is shared, so later setters change the same object the manager handed out. A
    // reload can swap in another object, so references obtained from Data() should not be kept
    // across one.
    gameData = data;
    // `gameData` is never null at construction, so this flag is what tells a loaded record from
    // the empty initial one when the manager has none.
    m_loaded = true;
    MigrateVersion(*data);
    // Settings are applied on every reload, since the incoming record may carry a different vsync
    // or language from the previous one.
    if (m_hooks.applyDisplay) m_hooks.applyDisplay(TARGET_FRAME_RATE, data->vsync);
    if (m_hooks.switchLanguage) m_hooks.switchLanguage(data->language);
}

// The steps chain: an unversioned record becomes "1.0" in the first block and passes straight on
// into the second. Any other version is left alone, so running this again on a migrated record
// changes nothing.
void GamePrefs::MigrateVersion(GameData& data) {
    if (data.version.empty()) {
        data.sensibility = 3.0f;
        data.version = "1.0";
    }
    if (data.version == "1.0") {
        data.version = CURRENT_VERSION;
        // Older builds allowed louder defaults; bring both levels down to the new default.
        if (AudioPosition(data.audio.musicLevel) > MIGRATION_AUDIO_CAP) data.audio.musicLevel = -16.0f;
        // Each level is judged separately: -5 sits at 0.9375 and drops to -16, while -30 sits at
        // 0.625 and is kept.
        if (AudioPosition(data.audio.sfxLevel) > MIGRATION_AUDIO_CAP) data.audio.sfxLevel = -16.0f;
    }
}

void GamePrefs::ForceSave() {
    if (!instance || !instance->m_saveActive || !SaveGameManager::instance) return;
    SaveGameManager::instance->Set(instance->gameData);
}

void GamePrefs::SaveLocal() {
    if (!instance || !instance->m_saveActive || !SaveGameManager::instance) return;
    SaveGameManager::instance->LocalSet(instance->gameData);
}

namespace {
// What callers read and write while no facade holds a record: the engine's own, never saved.
struct StandInRecord {
    // Default-constructed rather than made by GameData::Create, so it doesn't carry the device
    // language.
    GameData data;
    bool reported = false;
};
} // namespace

GameData& GamePrefs::Data() {
    if (GamePrefs* prefs = instance; prefs && prefs->gameData) return *prefs->gameData;
    // Callers never check for the facade; a stand-in keeps them from crashing, and the log says why, once
    // for every engine that gets here.
    StandInRecord& standIn = EngineContext::Current().Get<StandInRecord>();
    if (!standIn.reported) {
        Log::Error("GamePrefs: no progress record yet; using a stand-in that is never saved");
        standIn.reported = true;
    }
    return standIn.data;
}

// ---- audio and the tutorial flag ----

float GamePrefs::MusicLevel() {
    return ClampAudio(Data().audio.musicLevel);
}

void GamePrefs::SetMusicLevel(float db) {
    Data().audio.musicLevel = ClampAudio(db);
}

float GamePrefs::SfxLevel() {
    return ClampAudio(Data().audio.sfxLevel);
}

void GamePrefs::SetSfxLevel(float db) {
    Data().audio.sfxLevel = ClampAudio(db);
}

// The flag lives in the key-value store, outside the progress record, so reloads and record saves
// don't affect it. Any stored value other than 1 reads as not pending.
bool GamePrefs::Tutorial() {
    if (!instance || !instance->m_store) return true;
    return instance->m_store->GetInt(TUTORIAL_KEY, 1) == 1;
}

void GamePrefs::SetTutorial(bool pending) {
    if (!instance || !instance->m_store) {
        Log::Error("GamePrefs: no key-value store for the tutorial flag");
        return;
    }
    instance->m_store->SetInt(TUTORIAL_KEY, pending ? 1 : 0);
}

// ---- motorcycles ----

bool GamePrefs::UpdateShips(PlayerMotocycle index) {
    if (!SaveLimits::CheckIndex(int(index), SaveLimits::MAX_SHIP_INDEX, "motorcycle")) return false;
    GrowTo(Data().ships, std::size_t(index));
    return true;
}

// Null means the index was refused, and callers then fall back to 0 or false, or skip the write.
// The pointer goes into `ships` and should be used at once, since asking for a higher index may
// move the list.
PlayerData* GamePrefs::Ship(PlayerMotocycle index) {
    return UpdateShips(index) ? &Data().ships[std::size_t(index)] : nullptr;
}

void GamePrefs::SetSelectedShip(PlayerMotocycle v) {
    // A refused index keeps the previous selection, so the upgrade shortcuts that go through
    // SelectedShip() still address an entry that was accepted.
    if (UpdateShips(v)) Data().selectedShip = int(v);
}

bool GamePrefs::IsShipAvailable(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship && ship->enable;
}

void GamePrefs::UnlockShip(PlayerMotocycle index) {
    if (PlayerData* ship = Ship(index)) ship->enable = true;
}

int GamePrefs::GetShipEngine(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->engine : 0;
}

void GamePrefs::SetShipEngine(PlayerMotocycle index, int value) {
    if (PlayerData* ship = Ship(index)) ship->engine = value;
}

int GamePrefs::GetShipJump(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->jump : 0;
}

void GamePrefs::SetShipJump(PlayerMotocycle index, int value) {
    if (PlayerData* ship = Ship(index)) ship->jump = value;
}

int GamePrefs::GetShipShield(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->shield : 0;
}

void GamePrefs::SetShipShield(PlayerMotocycle index, int value) {
    if (PlayerData* ship = Ship(index)) ship->shield = value;
}

int GamePrefs::GetShipNitro(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->nitro : 0;
}

void GamePrefs::SetShipNitro(PlayerMotocycle index, int value) {
    if (PlayerData* ship = Ship(index)) ship->nitro = value;
}

float GamePrefs::GetShipKm(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->km : 0.0f;
}

void GamePrefs::SetShipKm(PlayerMotocycle index, float value) {
    if (PlayerData* ship = Ship(index)) ship->km = value;
}

std::uint64_t GamePrefs::GetShipTravelDistance(PlayerMotocycle index) {
    PlayerData* ship = Ship(index);
    return ship ? ship->travelDistance : 0;
}

// Replaces the stored total; a caller adding distance must read the old value and pass the sum.
void GamePrefs::SetTravelDistance(PlayerMotocycle index, std::uint64_t value) {
    if (PlayerData* ship = Ship(index)) ship->travelDistance = value;
}

int GamePrefs::GetMotocycleSkin(PlayerMotocycle playerIndex) {
    PlayerData* ship = Ship(playerIndex);
    return ship ? ship->skin : 0;
}

void GamePrefs::SetMotocycleSkin(PlayerMotocycle playerIndex, int skin) {
    if (PlayerData* ship = Ship(playerIndex)) ship->skin = skin;
}

// Works in two stages, first the motorcycle and then its paint list. On an empty record,
// motorcycle 2 with paint 5 gives three motorcycles, the last with six paints. A refused paint
// index still leaves the motorcycle entry added.
bool GamePrefs::UpdateSkins(PlayerMotocycle playerIndex, int skinIndex) {
    PlayerData* ship = Ship(playerIndex);
    if (!ship || !SaveLimits::CheckIndex(skinIndex, SaveLimits::MAX_ITEM_INDEX, "paint")) return false;
    GrowTo(ship->shipPaints, std::size_t(skinIndex));
    return true;
}

bool GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle playerIndex, int skinIndex) {
    // The list is indexed only once UpdateSkins has succeeded, which guarantees that both entries
    // exist. A refused index reads as a locked paint.
    return UpdateSkins(playerIndex, skinIndex) &&
           Data().ships[std::size_t(playerIndex)].shipPaints[skinIndex];
}

void GamePrefs::UnlockMotocycleSkin(PlayerMotocycle playerIndex, int skinIndex) {
    if (UpdateSkins(playerIndex, skinIndex))
        Data().ships[std::size_t(playerIndex)].shipPaints[skinIndex] = true;
}

// ---- helmets ----

bool GamePrefs::UpdateHelmets(int index) {
    if (!SaveLimits::CheckIndex(index, SaveLimits::MAX_ITEM_INDEX, "helmet")) return false;
    GrowTo(Data().helmts, std::size_t(index));
    return true;
}

bool GamePrefs::GetHelmet(int index) {
    // The short-circuit matters here: the element exists only after UpdateHelmets has returned
    // true.
    return UpdateHelmets(index) && Data().helmts[std::size_t(index)];
}

void GamePrefs::SetHelmet(int index, bool value) {
    if (UpdateHelmets(index)) Data().helmts[std::size_t(index)] = value;
}

// ---- levels ----

LevelData& GamePrefs::GetLevelData(const std::string& name) {
    std::vector<LevelData>& levels = Data().levels;
    for (LevelData& level : levels)
        if (level.name == name) return level;
    LevelData& added = levels.emplace_back();
    added.name = name;
    added.status = int(LevelStatus::Bloked);
    return added;
}

LevelStatus GamePrefs::GetLevelStatus(const std::string& name) {
    return LevelStatus(GetLevelData(name).status);
}

void GamePrefs::SetLevelStatus(const std::string& name, LevelStatus status) {
    GetLevelData(name).status = int(status);
}

float GamePrefs::GetLevelBestTime(const std::string& name) {
    return GetLevelData(name).bestTime;
}

void GamePrefs::SetLevelBestTime(const std::string& name, float time) {
    LevelData& level = GetLevelData(name);
    // With nothing stored, 61.5 is taken; 58.2 then replaces it, and a later 60 is ignored.
    if (time < level.bestTime || level.bestTime == 0.0f) level.bestTime = time;
}

float GamePrefs::GetLevelLastTime(const std::string& name) {
    return GetLevelData(name).lastTime;
}

void GamePrefs::SetLevelLastTime(const std::string& name, float time) {
    GetLevelData(name).lastTime = time;
}

int GamePrefs::GetLevelBestCombo(const std::string& name) {
    // `lastCombo` holds the best combo despite its name, because SetLevelLastCombo only ever
    // raises it.
    return GetLevelData(name).lastCombo;
}

void GamePrefs::SetLevelLastCombo(const std::string& name, int combo) {
    LevelData& level = GetLevelData(name);
    if (combo > level.lastCombo) level.lastCombo = combo;
}

std::uint64_t GamePrefs::GetLevelBestCoin(const std::string& name) {
    // As with the combo, SetLevelLastCoin only raises `lastCoin`, so the field is the best count.
    return GetLevelData(name).lastCoin;
}

void GamePrefs::SetLevelLastCoin(const std::string& name, std::uint64_t coin) {
    LevelData& level = GetLevelData(name);
    if (coin > level.lastCoin) level.lastCoin = coin;
}

int GamePrefs::GetLevelAttemps(const std::string& name) {
    return GetLevelData(name).attempts;
}

// Overwrites the count, so a caller recording one more attempt reads it first and passes the sum.
void GamePrefs::SetLevelAttemps(const std::string& name, int attemps) {
    GetLevelData(name).attempts = attemps;
}

bool GamePrefs::GetLevelGoldBlock(const std::string& name) {
    return GetLevelData(name).goldBlock;
}

void GamePrefs::SetLevelGoldBlock(const std::string& name, bool status) {
    GetLevelData(name).goldBlock = status;
}

bool GamePrefs::GetLevelSkull(const std::string& levelName, SkullType skullType) {
    LevelData& level = GetLevelData(levelName);
    switch (skullType) {
    case SkullType::Combo:
        return level.skullCombo;
    case SkullType::Time:
        return level.skullTime;
    case SkullType::Coin:
        return level.skullCoin;
    }
    return false;
}

// Picks the flag first, so that counting and setting are written once for all three types. A type
// outside the three changes neither flag nor total.
void GamePrefs::SetLevelSkull(const std::string& levelName, SkullType skullType) {
    LevelData& level = GetLevelData(levelName);
    bool* flag = nullptr;
    switch (skullType) {
    case SkullType::Combo:
        flag = &level.skullCombo;
        break;
    case SkullType::Time:
        flag = &level.skullTime;
        break;
    case SkullType::Coin:
        flag = &level.skullCoin;
        break;
    }
    if (!flag) return;
    // The flag must be tested before it is set below, since it is the only record that this skull
    // has been counted. A second award finds it true and leaves the total alone.
    if (!*flag) Data().skulls = SaveLimits::Add(Data().skulls, 1);
    *flag = true;
}

bool GamePrefs::GetLevelPlayed(const std::string& levelName) {
    return GetLevelData(levelName).played;
}

void GamePrefs::SetLevelPlayed(const std::string& levelName, bool state) {
    GetLevelData(levelName).played = state;
}

// ---- characters ----

void GamePrefs::InitializeCharacters() {
    std::vector<CharacterData>& characters = Data().characters;
    if (characters.size() <= 1) {
        // A stored single entry is kept and two fresh ones follow it, as older builds did.
        characters.emplace_back();
        characters.emplace_back();
    }
}

// Unlike motorcycles, characters are not grown to fit the index: it must fall within what
// InitializeCharacters leaves. The negative test comes before the unsigned cast, which would turn
// -1 into a huge number.
CharacterData* GamePrefs::CharacterEntry(PlayerCharacter character) {
    InitializeCharacters();
    std::vector<CharacterData>& characters = Data().characters;
    int index = int(character);
    if (index < 0 || std::size_t(index) >= characters.size()) {
        Log::Error(Log::Cat("GamePrefs: character index ", index, " is out of range"));
        return nullptr;
    }
    return &characters[std::size_t(index)];
}

bool GamePrefs::IsCharacterAviable(PlayerCharacter character) {
    CharacterData* entry = CharacterEntry(character);
    return entry && entry->enable;
}

void GamePrefs::UnlockCharacter(PlayerCharacter character) {
    if (CharacterData* entry = CharacterEntry(character)) entry->enable = true;
}

int GamePrefs::GetCharacterSkin(PlayerCharacter character) {
    CharacterData* entry = CharacterEntry(character);
    return entry ? entry->currentSkin : 0;
}

void GamePrefs::SetCharacterSkin(PlayerCharacter character, int index) {
    if (CharacterData* entry = CharacterEntry(character)) entry->currentSkin = index;
}

int GamePrefs::GetCharacterSkinHelmet(PlayerCharacter character) {
    CharacterData* entry = CharacterEntry(character);
    return entry ? entry->skinHelmet : 0;
}

void GamePrefs::SetCharacterSkinHelmet(PlayerCharacter character, int value) {
    if (CharacterData* entry = CharacterEntry(character)) entry->skinHelmet = value;
}

// Only the outfit list grows on demand. The character has to exist already, and a refusal of
// either index returns false before any outfit is added.
bool GamePrefs::UpdateCharacterSkins(PlayerCharacter character, int index) {
    CharacterData* entry = CharacterEntry(character);
    if (!entry || !SaveLimits::CheckIndex(index, SaveLimits::MAX_ITEM_INDEX, "outfit")) return false;
    GrowTo(entry->skins, std::size_t(index));
    return true;
}

bool GamePrefs::IsCharacterSkinAvailable(PlayerCharacter character, int index) {
    // The character index is used unchecked here because UpdateCharacterSkins has just validated
    // it.
    return UpdateCharacterSkins(character, index) && Data().characters[std::size_t(character)].skins[index];
}

void GamePrefs::UnlockCharacterSkin(PlayerCharacter character, int index) {
    if (UpdateCharacterSkins(character, index)) Data().characters[std::size_t(character)].skins[index] = true;
}

// ---- power slots ----

void GamePrefs::InitializeBoosts() {
    std::vector<BoostData>& boosts = Data().boosts;
    if (boosts.size() <= 1) {
        boosts.emplace_back();
        boosts.emplace_back();
    }
}

// The single gate for slot access, so the accessors below need only a null test. The pointer goes
// into the record's list and is meant for immediate use.
BoostData* GamePrefs::Boost(int index) {
    InitializeBoosts();
    std::vector<BoostData>& boosts = Data().boosts;
    if (index < 0 || std::size_t(index) >= boosts.size()) {
        Log::Error(Log::Cat("GamePrefs: power slot index ", index, " is out of range"));
        return nullptr;
    }
    return &boosts[std::size_t(index)];
}

bool GamePrefs::IsBoostActive(int index) {
    BoostData* slot = Boost(index);
    return slot && slot->isActive;
}

void GamePrefs::SetActiveBoost(int index, bool value) {
    if (BoostData* slot = Boost(index)) slot->isActive = value;
}

BoostType GamePrefs::GetBoostType(int index) {
    BoostData* slot = Boost(index);
    // GodHand doubles as the answer for a refused index, so the return value alone can't tell that
    // apart from a slot really holding it.
    return slot ? BoostType(slot->type) : BoostType::GodHand;
}

void GamePrefs::SetBoostType(int index, BoostType value) {
    if (BoostData* slot = Boost(index)) slot->type = int(value);
}

int GamePrefs::GetBoostCount(int index) {
    BoostData* slot = Boost(index);
    return slot ? slot->count : 0;
}

void GamePrefs::SetBoostCount(int index, int value) {
    if (BoostData* slot = Boost(index)) slot->count = value;
}

void GamePrefs::DecrementBoostCount(int index, int value) {
    if (BoostData* slot = Boost(index)) slot->count -= value;
}

} // namespace zorbel
