/*
 * Lists the saved games and turns the player's choice into one answer for GoogleCloud. Start and
 * each finished delete call Refresh, which asks for the slots and hands the result to Fill.
 * Starting a new save or deleting one first goes through Ask, which stores the action until
 * Confirm runs it or Cancel drops it. Loading, a confirmed new save and closing all end in Answer,
 * which reports once and unloads the scene; OnDestroy covers a page that goes away without an
 * answer.
 */
#include "services/pages/SlotPickerPage.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progress/SaveGameManager.h"
#include "services/GoogleCloud.h"
#include "services/pages/PageButton.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

// The members stand in the same order as the entries of TEXTS, so add or move both together.
enum class SavesText {
    Title,
    Reading,
    NoSaves,
    Unreadable,
    Played,
    InUse,
    Load,
    Delete,
    NewSave,
    Close,
    AskNew,
    AskDelete,
    Yes,
    No,
    YesDelete,
    Hours
};
constexpr PageText TEXTS[] = {
    {"saves_title", "SAVES"},
    {"saves_reading", "READING THE SAVES..."},
    {"saves_none", "NO SAVES YET: START ONE WITH NEW SAVE"},
    {"saves_unreadable", "THE SAVE FOLDER CANNOT BE READ"},
    {"saves_played", "PLAYED {0}  -  SAVED {1}"},
    {"saves_in_use", "IN USE"},
    {"saves_load", "LOAD"},
    {"saves_delete", "DELETE"},
    {"saves_new", "NEW SAVE"},
    {"saves_close", "CLOSE"},
    {"saves_ask_new",
     "Start a new game in a new save? The progress on this machine will be replaced by a new game."},
    {"saves_ask_delete", "Delete this save? This cannot be undone."},
    {"saves_yes_new", "START OVER"},
    {"saves_no", "KEEP PLAYING"},
    {"saves_yes_delete", "DELETE"},
    {"saves_hours", "{0} H {1} MIN"},
};

// Counts whole minutes and drops the rest, then splits them into hours and two-digit minutes: 3725
// seconds are 62 minutes and give "1 H 02 MIN". Zero or negative time gives "0 H 00 MIN".
std::string Played(float seconds) {
    const long long minutes = seconds > 0.0f ? static_cast<long long>(seconds / 60.0f) : 0;
    std::string text = Say(TEXTS, SavesText::Hours);
    char mm[8];
    std::snprintf(mm, sizeof(mm), "%02lld", minutes % 60);
    text.replace(text.find("{0}"), 3, std::to_string(minutes / 60));
    text.replace(text.find("{1}"), 3, mm);
    return text;
}

} // namespace

void SlotPickerPage::Register() {
    SceneManager::Register(GoogleCloud::SCENE_NAME, &SlotPickerPage::Build);
}

// Builds the page with its "reading" message and an empty list, then the question box over it. The
// box is built once and reused, so Build keeps refs to its text and its yes label for the
// questions to fill in.
void SlotPickerPage::Build(Scene&) {
    using F = UiFactory;
    GameObject* canvas = ServicePageKit::Overlay("Saves", ServicePageKit::PAGE_ORDER);
    auto* page = canvas->AddComponent<SlotPickerPage>();
    // Whoever opened the picker may have given it a title; otherwise the page uses its own.
    const std::string title =
        GoogleCloud::pickerOpen() ? GoogleCloud::pickerTitle() : std::string(Say(TEXTS, SavesText::Title));
    Transform* panel = ServicePageKit::Panel(canvas->transform(), title, {1220, 900});
    page->message = ServicePageKit::Label(panel, Say(TEXTS, SavesText::Reading), 30, {0.5f, 1.0f}, {0, -96},
                                          {1100, 44}, TextAnchor::MiddleCenter, ServicePageKit::SOFT, 2.0f);
    page->list = ServicePageKit::List(panel, 40, 150, 140, 130);
    ServicePageKit::Button(panel, Say(TEXTS, SavesText::NewSave), "green", {0.5f, 0.0f}, {-190, 72},
                           {340, 92}, [page] { page->AskNewSave(); });
    ServicePageKit::Button(panel, Say(TEXTS, SavesText::Close), "blue", {0.5f, 0.0f}, {190, 72}, {340, 92},
                           [page] { page->Close(); });

    // The question, over the page.
    GameObject* ask = F::CreateStretched("Confirm", canvas->transform());
    Image* dim = ask->AddComponent<Image>();
    dim->SetSprite(UiAtlas::Get().sprite("white"));
    dim->SetColor(Color(0.02f, 0.02f, 0.08f, 0.6f));
    Transform* box = ServicePageKit::Panel(ask->transform(), "", {900, 440});
    page->confirmText = ServicePageKit::Label(box, "", 36, {0.5f, 1.0f}, {0, -60}, {800, 180},
                                              TextAnchor::MiddleCenter, Color::white, 2.0f);
    page->confirmText->SetWrap(true);
    page->confirm = ask;
    // The label starts out empty because its wording depends on the question; AskNewSave and
    // AskDelete each set it. The press is the same for both and runs whatever action Ask stored.
    page->yesLabel = ServicePageKit::Button(box, "", "red", {0.5f, 0.0f}, {-200, 80}, {360, 92}, [page] {
                         page->Confirm();
                     })->GetComponentInChildren<Text>();
    ServicePageKit::Button(box, Say(TEXTS, SavesText::No), "blue", {0.5f, 0.0f}, {200, 80}, {360, 92},
                           [page] { page->Cancel(); });
    // Hidden until Ask turns it on.
    ask->SetActive(false);
}

void SlotPickerPage::Start() {
    Refresh();
}

// Asks for the slots anew. The result may come after the page is gone, so the callback checks the
// weak pointer before it touches `this`.
void SlotPickerPage::Refresh() {
    GoogleCloud::ListSlots([this, alive = std::weak_ptr<char>(m_alive)](SlotResult<std::vector<SlotInfo>> r) {
        if (!alive.expired()) Fill(r);
    });
}

// Rebuilds the list from scratch on each result. A failed listing leaves no rows, shows the
// "cannot be read" message and is remembered in m_listFailed, which changes what Close reports.
void SlotPickerPage::Fill(const SlotResult<std::vector<SlotInfo>>& result) {
    using F = UiFactory;
    Transform* content = list.Get();
    if (!content) return;
    ServicePageKit::Clear(content);
    m_listFailed = !result.ok();
    m_slots.clear();
    if (m_listFailed) {
        Log::Warning(Log::Cat("Saves: ", result.detail));
        if (Text* text = message.Get()) text->SetText(Say(TEXTS, SavesText::Unreadable));
        return;
    }
    // The opener's limit applies while a picker is open, and 1 otherwise. It is never below 1: a
    // limit of 3 with five slots shows the first three received, and a limit of 0 still shows one.
    const int most = std::max(1, GoogleCloud::pickerOpen() ? GoogleCloud::pickerMaxDisplay() : 1);
    for (const SlotInfo& slot : result.value)
        if (static_cast<int>(m_slots.size()) < most) m_slots.push_back(slot);
    // With rows to show, the "reading" message is blanked; with none, it gives way to the "no
    // saves" text.
    if (Text* text = message.Get()) text->SetText(m_slots.empty() ? Say(TEXTS, SavesText::NoSaves) : "");
    const SaveGameManager* manager = SaveGameManager::instance;
    for (const SlotInfo& slot : m_slots) {
        GameObject* row = GameObject::Create(slot.name, content);
        F::Rect(row)->SetPivot({0.5f, 0.5f});
        Image* bg = row->AddComponent<Image>();
        bg->SetSprite(UiAtlas::Get().sprite("panel_light"));
        bg->SetType(Image::Type::Sliced);
        bg->SetColor(Color(0.9f, 0.92f, 1.0f));
        bg->SetRaycastTarget(false);
        // There may be no save manager, in which case no row is marked as in use.
        const bool inUse = manager && manager->fileName() == slot.name;
        // The description is the row's heading; a slot without one shows its name instead.
        Text* name = ServicePageKit::Label(
            row->transform(), slot.description.empty() ? slot.name : slot.description, 32, {0, 1}, {28, -16},
            {640, 46}, TextAnchor::MiddleLeft, ServicePageKit::INK);
        name->rectTransform()->SetPivot({0, 1});
        std::string details = Say(TEXTS, SavesText::Played);
        // "{0}" is replaced by the playing time and "{1}" by the local date of the last change, so
        // the text needs both marks in every language.
        details.replace(details.find("{0}"), 3, Played(slot.playedTime));
        details.replace(details.find("{1}"), 3, ServicePageKit::Date(slot.modified));
        if (inUse) details += std::string("  -  ") + Say(TEXTS, SavesText::InUse);
        Text* info = ServicePageKit::Label(row->transform(), details, 24, {0, 0}, {28, 18}, {700, 36},
                                           TextAnchor::MiddleLeft, Color(0.3f, 0.3f, 0.5f));
        info->rectTransform()->SetPivot({0, 0});
        // The buttons keep their own copy of the name, because the next Fill clears m_slots and a
        // reference into it would then be dead.
        const std::string slotName = slot.name;
        ServicePageKit::Button(row->transform(), Say(TEXTS, SavesText::Load), "green", {1, 0.5f}, {-300, 0},
                               {220, 80}, [this, slotName] { Load(slotName); });
        ServicePageKit::Button(row->transform(), Say(TEXTS, SavesText::Delete), "red", {1, 0.5f}, {-100, 0},
                               {180, 80}, [this, slotName] { AskDelete(slotName); });
    }
}

// Holds one question at a time: asking again replaces both the text and the stored action. Nothing
// happens to the saves until Confirm runs `onYes`.
void SlotPickerPage::Ask(const std::string& question, std::function<void()> onYes) {
    m_onConfirm = std::move(onYes);
    if (Text* text = confirmText.Get()) text->SetText(question);
    if (GameObject* box = confirm.Get()) box->SetActive(true);
}

// Lets the first answer win and ignores later ones, such as a second press while the scene is
// still unloading.
void SlotPickerPage::Answer(std::function<void()> answer) {
    if (m_answered) return;
    // Set before the answer runs, so that OnDestroy will not report a second time if the answer
    // causes the page to go away.
    m_answered = true;
    answer();
    if (SceneManager::IsLoaded(GoogleCloud::SCENE_NAME))
        SceneManager::UnloadSceneAsync(GoogleCloud::SCENE_NAME);
}

void SlotPickerPage::Load(const std::string& name) {
    Answer([name] { GoogleCloud::PickerChose(name); });
}

void SlotPickerPage::AskNewSave() {
    // The outer function waits in m_onConfirm; only on yes does Answer report the choice and close
    // the page.
    Ask(Say(TEXTS, SavesText::AskNew), [this] { Answer([] { GoogleCloud::PickerChose(""); }); });
    if (Text* yes = yesLabel.Get()) yes->SetText(Say(TEXTS, SavesText::Yes));
}

// Unlike a load or a new save, a delete does not answer the picker: the page stays open and lists
// the slots again.
void SlotPickerPage::AskDelete(const std::string& name) {
    Ask(Say(TEXTS, SavesText::AskDelete), [this, name] {
        GoogleCloud::DeleteSlot(name, [this, alive = std::weak_ptr<char>(m_alive)](SlotResult<bool> r) {
            // The delete may finish after the page has closed, and then there is no list left to
            // refresh.
            if (alive.expired()) return;
            if (!r.ok()) Log::Warning(Log::Cat("Saves: ", r.detail));
            // Runs after a failed delete too, so the rows show what is really stored.
            Refresh();
        });
    });
    if (Text* yes = yesLabel.Get()) yes->SetText(Say(TEXTS, SavesText::YesDelete));
}

void SlotPickerPage::Confirm() {
    // The action is moved out and the box hidden before it runs, so an action that asks another
    // question would not have its question wiped. The member is set to nullptr because a
    // moved-from std::function has no specified content.
    std::function<void()> onYes = std::move(m_onConfirm);
    m_onConfirm = nullptr;
    if (GameObject* box = confirm.Get()) box->SetActive(false);
    if (onYes) onYes();
}

// Drops the stored action, so a question turned down cannot be carried out later; the picker
// itself stays open and unanswered.
void SlotPickerPage::Cancel() {
    m_onConfirm = nullptr;
    if (GameObject* box = confirm.Get()) box->SetActive(false);
}

void SlotPickerPage::Close() {
    // If the last listing failed, the opener gets an error instead of a plain close, so it can
    // tell an unreadable folder from a player who chose nothing.
    const bool failed = m_listFailed;
    Answer([failed] {
        if (failed)
            GoogleCloud::PickerFailed(GoogleCloud::Error::Internal);
        else
            GoogleCloud::PickerClosed();
    });
}

// Reports a close when the scene is unloaded by something other than the page's own buttons. After
// a normal answer m_answered is already set and nothing more is sent.
void SlotPickerPage::OnDestroy() {
    // Whoever opened the picker waits for its answer.
    if (!m_answered) {
        m_answered = true;
        GoogleCloud::PickerClosed();
    }
}

} // namespace zorbel
