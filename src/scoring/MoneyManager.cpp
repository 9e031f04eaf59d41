/*
 * Keeps the coin count of one run and settles it when the run ends. Touching a coin or calling
 * AddMoney raises the count, a TimeOut event zeroes it, and a LevelDone event adds it to the saved
 * total and decides the coin skull. Awake has to run first, because it zeroes the count and makes
 * both subscriptions.
 */
#include "scoring/MoneyManager.h"

#include <string>

#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "items/CoinItem.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "progress/SkullType.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/PlayerHeaderText.h"
#include "scoring/ScoringServices.h"

namespace zorbel {

void MoneyManager::Awake() {
    m_moneyInGame = 0;
    m_playerParticles.Find(gameObject());
    m_playerHeaderText = GetComponent<PlayerHeaderText>();
    m_playerBonusControl = GetComponent<PlayerBonusControl>();
    Keep(Hermes::Subscribe(HermesEvent::TimeOut, Hermes::Callback::From<&MoneyManager::OnTimeOut>(this)));
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&MoneyManager::OnLevelDone>(this)));
}

void MoneyManager::AddMoney(int value) {
    if (value < 0) {
        Log::Warning("MoneyManager: refused a negative amount of money");
        return;
    }
    // The negative check above keeps this cast sound: -1 would otherwise turn into 4294967295
    // coins.
    m_moneyInGame = SaveLimits::Add(m_moneyInGame, static_cast<std::uint32_t>(value));
    if (PlayerHeaderText* text = m_playerHeaderText.Get()) text->Add(value, HeaderTextType::Money);
}

void MoneyManager::CoinPickup(int value) {
    AddMoney(value);
}

void MoneyManager::OnTriggerEnter(Collider& other) {
    CoinItem* coin = other.gameObject()->GetComponentInParent<CoinItem>();
    // A coin already flying away has been paid for; touching it again pays nothing.
    if (!coin || coin->IsAnimated()) return;
    // Read before Collect, so the payment and the broadcast carry the same amount whatever Collect
    // does to the coin.
    const int money = coin->money;
    CoinPickup(money);
    coin->Collect(transform());
    m_playerParticles.Effect(PlayerParticlesActions::PickCoin);
    Hermes::Broadcast<int>(HermesEvent::CoinPickUp, money);
}

void MoneyManager::OnTimeOut() {
    m_moneyInGame = 0;
}

void MoneyManager::OnLevelDone() {
    const std::uint64_t total = SaveLimits::Add(GamePrefs::Money(), std::uint64_t{m_moneyInGame});
    GamePrefs::SetMoney(total);
    // The comparison is strict, so a total of 50000 is the first that unlocks it.
    if (total > MONEY_ACHIEVEMENT_ABOVE) ScoringServices::Current().UnlockMoneyAchievement();
    const Level& level = LevelFlow::Current().CurrentLevel();
    GamePrefs::SetLevelLastCoin(level.levelName, m_moneyInGame);
    // A negative minCoins grants the skull for any count; otherwise reaching it is enough, so with
    // minCoins 20 a run of 20 earns it and 19 does not. The signed 64-bit cast holds every count
    // without a change of sign.
    const bool skull = level.minCoins < 0 || static_cast<std::int64_t>(m_moneyInGame) >= level.minCoins;
    if (skull) GamePrefs::SetLevelSkull(level.levelName, SkullType::Coin);
    // Stored on failure too, unlike the level's skull above, so the last result does not keep an
    // earlier success.
    GamePrefs::SetLastSkullCoin(skull);
}

} // namespace zorbel
