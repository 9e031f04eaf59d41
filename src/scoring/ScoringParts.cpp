/*
 * This code equips a rider for scoring: it builds two text objects with outlines as children of
 * the rider, links them to the header component and adds the remaining components. The components
 * are not wired to each other here; they look each other up on the rider or in the scene.
 */
#include "scoring/ScoringParts.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "scoring/MoneyManager.h"
#include "scoring/PlainHeaderText.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/PlayerHeaderText.h"
#include "scoring/SpawnerTrafficView.h"
#include "scoring/Stats.h"

namespace zorbel {

namespace {
// A text and its outline (a child, so it rises with it), hung above the rider.
std::pair<HeaderText*, HeaderText*> MakeText(GameObject* rider, const std::string& name, float height) {
    GameObject* main = GameObject::Create(name, rider->transform());
    main->transform()->SetLocalPosition({0.0f, height, 0.0f});
    HeaderText* text = main->AddComponent<PlainHeaderText>();
    HeaderText* outline =
        GameObject::Create(name + "-outline", main->transform())->AddComponent<PlainHeaderText>();
    // The text comes first and the outline second; AddTo unpacks the pair in that order.
    return {text, outline};
}
} // namespace

void ScoringParts::AddTo(GameObject* rider) {
    // Stats alone marks a rider as equipped, so a rider that got Stats some other way receives
    // none of the other parts.
    if (!rider || rider->GetComponent<Stats>()) return;
    auto* header = rider->AddComponent<PlayerHeaderText>();
    const auto [money, moneyOutline] = MakeText(rider, "money-text", MONEY_TEXT_HEIGHT);
    const auto [combo, comboOutline] = MakeText(rider, "combo-text", COMBO_TEXT_HEIGHT);
    header->meshText = money;
    header->meshTextOverline = moneyOutline;
    header->comboText = combo;
    header->comboTextOutline = comboOutline;
    // PlayerBonusControl searches the scene for a traffic view in its Start, and this component
    // provides one.
    rider->AddComponent<SpawnerTrafficView>();
    rider->AddComponent<PlayerBonusControl>();
    rider->AddComponent<Stats>();
    rider->AddComponent<MoneyManager>();
}

} // namespace zorbel
