/*
 * Runs the garage page around one stand: each frame it ticks the stand, slides the camera rig and
 * checks the back key. The stand reports changes through onDirty, and ShowMainButton then picks
 * the visible button, refreshes the lights and places the key focus. A tap on the stand presses
 * the buy button, but opens a question panel first if coins would be spent. That panel's active
 * flag is the page's only record of a question being open. Handlers are subscribed in Awake,
 * before the stand is initialised one frame after Start.
 */
#include "menus/garage/Garage.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "menus/garage/DragRotation.h"
#include "menus/garage/GarageBuyButton.h"
#include "menus/garage/GarageLightManager.h"
#include "menus/garage/GarageScene.h"
#include "menus/garage/GarageTabManager.h"
#include "menus/garage/GarageTexts.h"
#include "progress/GamePrefs.h"
#include "ui/StringUtility.h"

namespace zorbel {

void Garage::Awake() {
    instace = this;
    // Uses already paid for stay in the primary slot across garage visits: a slot empties only when its
    // count runs out (the pre-race page clears it then).
    GameAudio::Current().PlayMusicEvent("MenuStore");
    Game::SetStatus(GameStatus::Garage);
    if (DragRotation* drag = stand.dragRotation.Get())
        Keep(drag->onBuy.Subscribe(Delegate<>::From<&Garage::OnStandTap>(this)));
    Keep(stand.onDirty.Subscribe(Delegate<>::From<&Garage::ShowMainButton>(this)));
    if (GameObject* panel = confirmPanel.Get()) panel->SetActive(false);
}

void Garage::Start() {
    StartRoutine(InitializeNextFrame());
}

Routine Garage::InitializeNextFrame() {
    co_await WaitFrames(1);
    stand.Initialize();
}

void Garage::OnDestroy() {
    // Cleared only while it still points here, so a newer page that has already registered keeps
    // its place.
    if (instace == this) instace = nullptr;
}

void Garage::Update() {
    stand.Tick(Time::deltaTime());
    if (Transform* rig = cameraRig.Get()) {
        const GarageTabManager* tabs = GarageTabManager::instance;
        const float target = tabs && tabs->IsOpen() ? GarageScene::SHOP_SHIFT : 0.0f;
        Vector3 at = rig->localPosition();
        // Moves by a share of the remaining distance: a frame of 0.02 s covers 12 percent of it.
        // The cap at 1 keeps a frame longer than about 0.17 s from overshooting the target.
        at.x += (target - at.x) * std::min(6.0f * Time::deltaTime(), 1.0f);
        rig->SetLocalPosition(at);
    }
    if (Input::GetBackKeyDown()) Back();
}

void Garage::Back() {
    // Back closes what lies over the stand first: the not-enough-coins prompt, the question, the shop.
    if (SceneManager::IsLoaded(FlowScenes::PROMPT)) {
        LevelManager::UnloadPromtNotCoins();
        return;
    }
    if (IsConfirming()) {
        CancelBuy();
        return;
    }
    if (GarageTabManager* tabs = GarageTabManager::instance; tabs && tabs->IsOpen()) {
        tabs->CloseMenu();
        return;
    }
    // Reached only when nothing lies over the stand, since each case above closes one layer and
    // returns.
    LevelManager::LoadLevelSelected();
}

GameObject* Garage::ShownMainButton() const {
    switch (stand.Main()) {
    case MotocycleStand::MainButton::Buy:
        return buyButton.Get();
    case MotocycleStand::MainButton::Select:
        return selectButton.Get();
    case MotocycleStand::MainButton::Play:
        return playButton.Get();
    }
    // Reached only for a value outside the three cases; ShowMainButton then hides all three
    // buttons.
    return nullptr;
}

void Garage::ShowMainButton() {
    GameObject* shown = ShownMainButton();
    for (GameObject* button : {buyButton.Get(), selectButton.Get(), playButton.Get()})
        if (button) button->SetActive(button == shown);
    if (GarageLightManager* l = lights.Get()) l->Refresh(stand);
    // The keys follow the main button when it changes under them (or the page has just opened).
    EventSystem* events = EventSystem::current();
    // An open question keeps the keys; CloseQuestion hands them back to the main button.
    if (!events || !shown || IsConfirming()) return;
    const GameObject* focus = events->currentSelectedGameObject();
    // After the first time, focus moves only if nothing visible holds it or it sits on a main
    // button. A player on another control, such as an arrow, is not pulled away while browsing.
    if (!m_focused || !focus || !focus->activeInHierarchy() || focus == buyButton.Get() ||
        focus == selectButton.Get() || focus == playButton.Get())
        events->SetSelectedGameObject(shown);
    m_focused = true;
}

void Garage::OnStandTap() {
    GarageBuyButton* buy = GarageBuyButton::instance;
    if (!buy) return;
    // A tap is easily made by accident while turning the stand: one that would spend coins asks first.
    if (!buy->WouldSpend()) {
        // Press sorts out the remaining cases itself: too few coins open the prompt, and an owned
        // motorcycle does nothing.
        buy->Press();
        return;
    }
    if (Text* text = confirmText.Get())
        text->SetText(FillGarageText(Say(GarageText::ConfirmQuestion), stand.Name(),
                                     "$" + StringUtility::Grouped(stand.Price())));
    if (GameObject* panel = confirmPanel.Get()) panel->SetActive(true);
    if (CanvasGroup* group = mainGroup.Get()) group->interactable = false;
    if (EventSystem* events = EventSystem::current(); events && confirmFocus)
        events->SetSelectedGameObject(confirmFocus.Get());
}

void Garage::CloseQuestion() {
    if (GameObject* panel = confirmPanel.Get()) panel->SetActive(false);
    if (CanvasGroup* group = mainGroup.Get()) group->interactable = true;
    if (EventSystem* events = EventSystem::current(); events && ShownMainButton())
        events->SetSelectedGameObject(ShownMainButton());
}

bool Garage::IsConfirming() const {
    const GameObject* panel = confirmPanel.Get();
    return panel && panel->activeSelf();
}

void Garage::ConfirmBuy() {
    // Ignores a yes with no question open, so a second press on the answer cannot buy again.
    if (!IsConfirming()) return;
    // Closed before the press because the purchase can change the main button, and ShowMainButton
    // leaves the focus alone while a question is open.
    CloseQuestion();
    if (GarageBuyButton* buy = GarageBuyButton::instance) buy->Press();
}

void Garage::CancelBuy() {
    CloseQuestion();
}

} // namespace zorbel
