#include "app/race/RaceScoring.h"

#include <string>

#include "app/race/RaceResult.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rider/Player.h"
#include "scoring/MoneyManager.h"
#include "scoring/ScoringParts.h"
#include "scoring/Stats.h"

namespace zorbel {

namespace {
// Pickups that carry no value on the bus, and those that carry a float.
constexpr HermesEvent PLAIN_PICKUPS[] = {HermesEvent::ShieldPickUp, HermesEvent::HealthPickUp,
                                         HermesEvent::BoostPickUp};
constexpr HermesEvent VALUED_PICKUPS[] = {HermesEvent::MinePickUp, HermesEvent::NitroPickUp,
                                          HermesEvent::JumpPickUp};
} // namespace

// The templates are dressed even when there is no race object. This has to come before the rider
// is made from its template, or the rider would lack these parts.
void RaceScoring::Attach(GameObject* race, const std::vector<Motocycle>& motocycles) {
    for (const Motocycle& m : motocycles) {
        ScoringParts::AddTo(m.male.Get());
        ScoringParts::AddTo(m.famele.Get());
    }
    if (race) race->AddComponent<RaceScoring>();
}

void RaceScoring::Awake() {
    Keep(Hermes::Subscribe<int>(HermesEvent::CoinPickUp,
                                Hermes::CallbackT<int>::From<&RaceScoring::OnCoin>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsAddOvertake,
                           Hermes::Callback::From<&RaceScoring::OnOvertake>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsAddCloseOvertake,
                           Hermes::Callback::From<&RaceScoring::OnCloseOvertake>(this)));
    // Listeners of another kind already on an event are a wiring fault elsewhere (the bus logs it); the
    // figure is then left out.
    for (HermesEvent e : PLAIN_PICKUPS)
        Keep(Hermes::Subscribe(e, Hermes::Callback::From<&RaceScoring::OnPickup>(this)));
    for (HermesEvent e : VALUED_PICKUPS)
        Keep(Hermes::Subscribe<float>(e, Hermes::CallbackT<float>::From<&RaceScoring::OnValuedPickup>(this)));
}

void RaceScoring::Update() {
    // Looked up again only when the rider (or its statistics) change.
    if (Player::instance && (!m_stats || m_stats->gameObject() != Player::instance->gameObject()))
        m_stats = Player::instance->GetComponent<Stats>();
    if (Player::instance && (!m_money || m_money->gameObject() != Player::instance->gameObject()))
        m_money = Player::instance->GetComponent<MoneyManager>();
    if (Player::instance && m_stats) m_combos = m_stats->Combos();
    // The counter's own figure: running out of time empties it, and wheelie money goes into it too.
    if (Player::instance && m_money) m_coins = static_cast<int>(m_money->MoneyInGame());
    Report();
}

void RaceScoring::Report() {
    // The lookup is repeated until a RaceResult is found on the same object, then kept.
    if (!m_result) m_result = GetComponent<RaceResult>();
    if (RaceResult* result = m_result.Get())
        result->SetScoringCounts({m_coins, m_combos, m_overtakes, m_closeOvertakes, m_pickups});
}

} // namespace zorbel
