#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/garage/MotocycleStand.h"

namespace zorbel {

class CanvasGroup;
class GameObject;
class GarageLightManager;
class Text;
class Transform;

/// The garage page: it owns the turning stand, turns it every frame, shows the main button the stand picks,
/// asks before a tap on the stand spends coins, and goes back to the level map on the back key (closing the
/// shop or the question first when one is open).
class Garage : public Component {
public:
    static constexpr InstanceSlot<Garage> instace{};

    MotocycleStand stand;
    /// The three main buttons' objects; exactly one shows.
    Ref<GameObject> buyButton, selectButton, playButton;
    /// The question asked before a tap on the stand buys, and its text.
    Ref<GameObject> confirmPanel;
    Ref<Text> confirmText;
    /// The question's answer the keys start on, and the page's own buttons, inert while it is asked.
    Ref<GameObject> confirmFocus;
    Ref<CanvasGroup> mainGroup;
    /// The camera's rig, slid aside while the shop is open.
    Ref<Transform> cameraRig;
    Ref<GarageLightManager> lights;

    /// A tap on the stand: the buy button's press, but asked first when it would spend coins.
    void OnStandTap();
    /// The question before a tap's purchase: answered yes (buys) or no.
    void ConfirmBuy();
    void CancelBuy();
    bool IsConfirming() const;
    /// Back: closes the question, else the shop, else goes to the level map.
    void Back();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine InitializeNextFrame();
    void ShowMainButton();
    void CloseQuestion();
    GameObject* ShownMainButton() const;

    bool m_focused = false; // the main button has had the keys once
};

} // namespace zorbel
