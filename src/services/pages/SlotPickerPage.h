#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/services/CloudSlots.h"

namespace zorbel {

class GameObject;
class Scene;
class Text;
class Transform;

/// The cloud-save picker ("Services-Saves"): the slots in the slot folder, newest first (at most the number
/// asked for), each to load or delete, a new-save entry and a close button. Starting a new save replaces
/// the progress on this machine, and deleting a slot cannot be undone: both ask the player first. The
/// picker always gives GoogleCloud exactly one answer, also when it is taken down by something else.
class SlotPickerPage : public Component {
public:
    static void Register();
    static void Build(Scene& scene);

    Ref<Transform> list;
    Ref<Text> message;
    Ref<GameObject> confirm;
    Ref<Text> confirmText;
    Ref<Text> yesLabel;

    void Start() override;
    void OnDestroy() override;

    // What the buttons do.
    void Load(const std::string& name);
    void AskNewSave();
    void AskDelete(const std::string& name);
    /// The confirmation's yes and no.
    void Confirm();
    void Cancel();
    void Close();

    const std::vector<SlotInfo>& slots() const { return m_slots; }
    bool confirming() const { return static_cast<bool>(m_onConfirm); }
    bool answered() const { return m_answered; }

private:
    void Refresh();
    void Fill(const SlotResult<std::vector<SlotInfo>>& result);
    void Ask(const std::string& question, std::function<void()> onYes);
    void Answer(std::function<void()> answer);

    std::vector<SlotInfo> m_slots;
    std::function<void()> m_onConfirm;
    bool m_answered = false;
    bool m_listFailed = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

} // namespace zorbel
