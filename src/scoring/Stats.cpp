#include "scoring/Stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "scoring/MoneyManager.h"
#include "scoring/PlayerHeaderText.h"
#include "scoring/ScoringServices.h"

namespace zorbel {

namespace {
// Every handler this component puts on the bus, so OnDestroy removes exactly the same ones.
template <auto Method, typename... Args>
Delegate<Args...> On(Stats* self) {
    // The template keyword is required because the type of Delegate depends on this function's own
    // parameters.
    return Delegate<Args...>::template From<Method>(self);
}
} // namespace

// Takes the two tunables only; the totals of the run, the timers and the found parts are not
// copied.
Stats::Stats(const Stats& other)
    : Component(other), comboFactor(other.comboFactor), moneyIncrementForWilly(other.moneyIncrementForWilly) {
}

void Stats::Awake() {
    m_player.Find(gameObject());
    m_playerHeaderText = GetComponent<PlayerHeaderText>();
    m_moneyManager = GetComponent<MoneyManager>();

    m_moneyWheelieTimer = Timer(COIN_TIMER_PERIOD, false);
    m_moneyWheelieTimer.onEvent.Add(On<&Stats::PayCoinTimer>(this));
    m_moneySpecialTimer = Timer(COIN_TIMER_PERIOD, false);
    m_moneySpecialTimer.onEvent.Add(On<&Stats::PayCoinTimer>(this));

    Keep(Hermes::Subscribe<int>(HermesEvent::CoinPickUp, On<&Stats::OnCoinPickUp, int>(this)));
    Keep(Hermes::Subscribe<float>(HermesEvent::MinePickUp, On<&Stats::OnMinePickUp, float>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemy, On<&Stats::OnCrashEnemy>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsJump, On<&Stats::OnJump>(this)));
    Keep(Hermes::Subscribe<float>(HermesEvent::AddTimeBonus, On<&Stats::OnAddTimeBonus, float>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemyShield, On<&Stats::OnCrashEnemyShield>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsAddCombo, On<&Stats::OnAddCombo>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsAddCloseOvertake, On<&Stats::OnAddCloseOvertake>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsAddOvertake, On<&Stats::OnAddOvertake>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsResetOvertake, On<&Stats::OnResetOvertake>(this)));

    StartRoutine(Sampler());
    m_willyTimer = 0.0f;
}

// The text receives the size of the step, not the new total: going from 4 to 6 adds 2 to it. The
// difference has to be taken before m_combos is overwritten.
void Stats::SetCombos(int value) {
    if (PlayerHeaderText* text = m_playerHeaderText.Get())
        text->Add(std::abs(m_combos - value), HeaderTextType::Combo);
    m_combos = value;
}

void Stats::AddMoney(int value) {
    if (MoneyManager* money = m_moneyManager.Get()) money->AddMoney(value);
}

void Stats::PayCoinTimer() {
    AddMoney(COIN_TIMER_MONEY);
}

// Runs in every game state, so the time and the mean speed include paused and dead time.
Routine Stats::Sampler() {
    for (;;) {
        // The first sample comes before the first wait, so time and sample count rise together,
        // one for each pass.
        m_countTime += 1.0f;
        m_sumSpeeds += m_player.Speed();
        m_countSamples += 1;
        co_await WaitForSeconds(1.0f);
    }
}

void Stats::Update() {
    const float dt = Time::deltaTime();
    UpdateTravelDistance(dt);
    m_maxCombos = m_combos;
    m_maxOvertake = std::max(m_maxOvertake, m_overtake);

    const bool wheelie = m_player.Wheelie();
    RunCoinTimer(m_moneyWheelieTimer, wheelie, dt);
    RunCoinTimer(m_moneySpecialTimer, m_player.Special(), dt);

    // Every WILLY_COMBO_TIME seconds of unbroken wheelie earn one combo step. Setting the front
    // wheel down loses the part built up so far.
    if (wheelie) {
        m_willyTimer += dt;
        if (m_willyTimer >= WILLY_COMBO_TIME) {
            SetCombos(m_combos + 1);
            // Starting again from 0 drops the overshoot, so a single long frame grants one step at
            // most.
            m_willyTimer = 0.0f;
        }
    } else {
        m_willyTimer = 0.0f;
    }
}

void Stats::RunCoinTimer(Timer& timer, bool held, float dt) {
    if (!held) {
        if (timer.IsActive()) timer.Stop();
        return;
    }
    // Start is called only for an idle timer; calling it in every held frame would keep beginning
    // the period anew.
    if (!timer.IsActive()) timer.Start();
    timer.Update(dt);
}

void Stats::UpdateTravelDistance(float dt) {
    // The stored odometer is whole metres; the part of a metre ridden so far is carried, so a slow rider or
    // a short frame still adds up. Whole metres are added as integers: exact at any length, and an odometer
    // at its end stays there instead of wrapping round to nothing.
    const PlayerMotocycle ship = GamePrefs::SelectedShip();
    const std::uint64_t stored = GamePrefs::GetShipTravelDistance(ship);
    m_distanceCarry += static_cast<double>(m_player.Speed()) * static_cast<double>(dt);
    const double whole = std::floor(m_distanceCarry);
    m_distanceCarry -= whole;
    constexpr double ODOMETER_END = 0x1p64; // the first whole number past the end
    std::uint64_t metres = stored;
    if (whole >= ODOMETER_END) {
        metres = std::numeric_limits<std::uint64_t>::max();
    } else if (whole > 0.0) {
        metres = SaveLimits::Add(stored, static_cast<std::uint64_t>(whole));
    } else if (whole < 0.0) {
        const double back = -whole;
        if (back >= static_cast<double>(stored)) {
            metres = 0; // riding backwards past the start leaves nothing to carry
            m_distanceCarry = 0.0;
        } else {
            metres = stored - static_cast<std::uint64_t>(back);
        }
    }
    if (metres != stored) GamePrefs::SetTravelDistance(ship, metres);
}

void Stats::OnCoinPickUp(int value) {
    m_coinsEarned = SaveLimits::Add(m_coinsEarned, value);
    m_countCoin += 1;
}

void Stats::OnMinePickUp(float) {
    m_countMine += 1;
}

void Stats::OnCrashEnemy() {
    m_countCrash += 1;
}

void Stats::OnJump() {
    m_countJumps += 1;
}

// Counts how many bonuses were given; the seconds in the message are ignored.
void Stats::OnAddTimeBonus(float) {
    m_timeBonusCount += 1;
}

void Stats::OnCrashEnemyShield() {
    m_crashEnemyShield += 1;
    SetCombos(m_combos + 1);
}

// This tally is separate from m_combos, which stays as it is. PlayerBonusControl sends the message
// just before StatsAddOvertake for the same vehicle.
void Stats::OnAddCombo() {
    m_countCombos += 1;
}

void Stats::OnAddCloseOvertake() {
    // The conditional applies to the whole "or", so either stunt doubles the step to 2.
    SetCombos(m_combos + (m_player.Special() || m_player.Wheelie() ? 2 : 1));
}

void Stats::OnAddOvertake() {
    ScoringServices::Current().IncrementOvertakeEvent(1);
    const bool special = m_player.Special();
    const bool wheelie = m_player.Wheelie();
    if (special && !wheelie) SetCombos(m_combos + 1);
    if (wheelie && !special) SetCombos(m_combos + 2);
    if (wheelie) {
        m_player.Effect(PlayerParticlesActions::PickCoin);
        AddMoney(moneyIncrementForWilly);
    }
    if (comboFactor <= 0) {
        // A broken tunable must not divide by zero; the every-n-th bonus is simply off.
        if (!m_reportedComboFactor)
            Log::Error("Stats: comboFactor must be positive; the overtake bonus is off");
        m_reportedComboFactor = true;
        return;
    }
    m_overtakeCounts = (m_overtakeCounts + 1) % comboFactor;
    if (m_overtakeCounts == 0) SetCombos(m_combos + 1);
}

void Stats::OnResetOvertake() {
    m_overtake = 0;
}

} // namespace zorbel
