/*
 * Plays a text script against the running game by feeding input and stepping the engine itself.
 * Parse turns lines into steps, Run hands them to Do one by one, and Do picks the method for the
 * verb; each fills in what it found when it fails, and Run adds the line. Waiting is counted in
 * frames of fixed length, not in real time, so a script takes the same number of frames on a slow
 * machine. Events must be fed after Input::BeginFrame and before the engine's frame.
 */
#include "app/UiScript.h"

#include <cmath>
#include <cxxabi.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/Game.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/QuitSignals.h"
#include "ui/FButton.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

namespace {

constexpr float DT = TimeState::FIXED_DELTA_TIME;

// Carriage returns are stripped too, so scripts with Windows line ends parse the same. Text that
// is all blanks gives an empty string.
std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// Rounds up to whole frames, with a small allowance for float error: a quotient of 25.00001 gives
// 25 frames, while 25.3 gives 26. Zero or negative seconds give 0.
int FramesFor(float seconds) {
    return std::max(0, static_cast<int>(std::ceil(seconds / DT - 1e-4f)));
}

// Climbs the parents from the object itself, so an object is within itself; a null object is
// within nothing.
bool Within(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// Keeps failure messages short: with 14 items and a limit of 12, the first 12 are followed by ",
// ...".
std::string Join(const std::vector<std::string>& items, std::size_t most = 12) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < most; ++i)
        out += (i ? ", " : "") + items[i];
    if (items.size() > most) out += ", ...";
    return out.empty() ? "none" : out;
}

} // namespace

// The demangled name is allocated with malloc, hence std::free as the deleter. Only what follows
// the last "::" is kept, so zorbel::FButton becomes "FButton"; if demangling fails, the raw type
// name is used.
std::string UiScript::ClassName(const void*, const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : type.name();
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

// Lines are counted from 1 with blank and comment lines included, so errors point at the line in
// the file. A '#' cuts the line wherever it stands, so an argument can't contain one. Steps read
// before a bad line stay in the list when this returns false.
bool UiScript::Parse(std::string_view text, std::vector<Step>& steps, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string body = raw;
        if (const auto hash = body.find('#'); hash != std::string::npos) body.resize(hash);
        body = Trim(body);
        if (body.empty()) continue;
        const auto space = body.find_first_of(" \t");
        // "press  Play # go" gives the verb "press", the argument "Play" and the whole written
        // line as the text for messages. With no blank in the body, the verb is all of it and the
        // argument is empty.
        Step step{line, body.substr(0, space), space == std::string::npos ? "" : Trim(body.substr(space)),
                  Trim(raw)};
        const std::string& v = step.verb;
        const bool needsArgument =
            v == "wait" || v == "frames" || v == "press" || v == "key" || v == "expect" || v == "screenshot";
        if (!needsArgument) {
            error = "line " + std::to_string(line) + ": '" + v + "' is no step";
            return false;
        }
        // Only the presence of an argument is checked here; whether it makes sense is found out
        // when the step runs.
        if (step.argument.empty()) {
            error = "line " + std::to_string(line) + ": '" + v + "' needs an argument";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

bool UiScript::Load(const std::filesystem::path& file, std::vector<Step>& steps, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "can't read " + file.string();
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (Parse(text, steps, error)) return true;
    error = file.filename().string() + ": " + error;
    return false;
}

bool UiScript::Quitting() const {
    return Application::isQuitting() || QuitSignals::Received() != 0;
}

void UiScript::Frame() {
    Input::BeginFrame(DT);
    m_engine.Frame(DT);
}

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame, and even zero seconds gives one check. If the game is quitting, the wait
// ends with false at once.
bool UiScript::Until(float seconds, const std::function<bool()>& done) {
    const int frames = FramesFor(seconds);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        if (Quitting()) return false;
        Frame();
    }
    return done();
}

bool UiScript::Run(const std::vector<Step>& steps, std::string& failure) {
    for (const Step& step : steps) {
        std::string found;
        // Checked before each step, not after the last, so a script whose final press or wait
        // makes the game quit still passes.
        if (Quitting()) {
            failure = "line " + std::to_string(step.line) + ": " + step.text + ": the game quit before it";
            return false;
        }
        if (!Do(step, found)) {
            failure = "line " + std::to_string(step.line) + ": " + step.text + ": " + found;
            return false;
        }
    }
    return true;
}

bool UiScript::Do(const Step& step, std::string& found) {
    if (step.verb == "wait" || step.verb == "frames") {
        char* end = nullptr;
        const double value = std::strtod(step.argument.c_str(), &end);
        // Trailing text such as "2s" is refused, and writing the test as !(value >= 0.0) refuses
        // NaN as well, which strtod accepts. The limit of 216000 applies to seconds and frames
        // alike and also stops infinity before the conversion to int.
        if (end == step.argument.c_str() || *end != '\0' || !(value >= 0.0) || value > 3600.0 * 60.0) {
            found = "'" + step.argument + "' is no number of " + (step.verb == "wait" ? "seconds" : "frames");
            return false;
        }
        // A fraction of a frame is cut off, so "frames 2.7" runs 2, while "wait" rounds up.
        const int frames =
            step.verb == "wait" ? FramesFor(static_cast<float>(value)) : static_cast<int>(value);
        for (int i = 0; i < frames && !Quitting(); ++i)
            Frame();
        return true;
    }
    if (step.verb == "press") return Press(step.argument, found);
    if (step.verb == "key") return Key(step.argument, found);
    if (step.verb == "expect") return Expect(step.argument, found);
    return Screenshot(step.argument, found);
}

// Finds the target, works out its screen point, checks that a click there would reach it, and then
// clicks through the input system as a mouse would, rather than calling the button directly. That
// way a hidden or covered button fails the script.
bool UiScript::Press(const std::string& name, std::string& found) {
    std::vector<Selectable*> all;
    Selectable* button = nullptr;
    GameObject* world = nullptr; // a marker in the world, clicked where it shows
    // The result is left unused because the two pointers tell what was found. In each check
    // buttons are tried before world objects, so a button wins when both match. The list of
    // buttons is refilled every time, so the failure message shows those of the last check.
    Until(FIND_SECONDS, [&] {
        Selectable::AllSelectables(all);
        for (Selectable* s : all)
            if (s->isActiveAndEnabled() && s->IsInteractable() &&
                (s->gameObject()->name() == name || ClassName(s, typeid(*s)) == name)) {
                button = s;
                return true;
            }
        for (Collider* c : GameObject::FindObjectsOfType<Collider>())
            if (c->isActiveAndEnabled() && !c->isTrigger)
                for (const Component* part : c->gameObject()->GetComponents<Component>())
                    if (c->gameObject()->name() == name || ClassName(part, typeid(*part)) == name) {
                        world = c->gameObject();
                        return true;
                    }
        return false;
    });
    Vector2 at;
    if (button) {
        const Rect r = button->GetComponent<RectTransform>()
                           ? button->GetComponent<RectTransform>()->screenRect()
                           : Rect();
        at = {r.x + r.width / 2, r.y + r.height / 2};
    } else if (world) {
        const Camera* camera = Camera::main();
        const Collider* c = world->GetComponent<Collider>();
        // With no main camera the point gets a negative depth, so the press fails below with the
        // same message as for a marker behind the camera.
        const Vector3 screen =
            camera ? camera->WorldToScreenPoint(c->bounds().center()) : Vector3(-1, -1, -1);
        if (screen.z <= 0.0f) {
            found = "'" + name + "' is behind the camera";
            return false;
        }
        at = {screen.x, screen.y};
    } else {
        std::vector<std::string> names;
        for (Selectable* s : all)
            if (s->isActiveAndEnabled() && s->IsInteractable()) names.push_back(s->gameObject()->name());
        found = "no active, interactable button '" + name + "' (there are: " + Join(names, 30) + ")";
        return false;
    }
    // The right and bottom limits are exclusive: on a screen 1280 wide, x may be 1279.5 but not
    // 1280.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width()) ||
        at.y >= static_cast<float>(Screen::height())) {
        found = "'" + name + "' is off the screen";
        return false;
    }
    UISystem& ui = UISystem::Of(m_engine);
    // Brings the UI's items up to date before the raycast, so the hit is tested against the layout
    // as it is now.
    ui.Update();
    const UISystem::Item* top = ui.Raycast(at);
    GameObject* hit = top && top->graphic ? top->graphic->gameObject() : nullptr;
    // A button must be hit itself or through one of its children, such as its label; hitting
    // nothing also counts as covered. A world marker is blocked only by a graphic that belongs to
    // a selectable, so plain pictures over the map don't stop the click.
    const bool covered = button ? !Within(hit, button->gameObject())
                                : hit && hit->GetComponentInParent<Selectable>() != nullptr;
    if (covered) {
        found = "'" + name + "' is covered by '" + (hit ? hit->name() : std::string("nothing")) + "'";
        return false;
    }
    // Press and release go into separate frames so that the game sees the button held for one
    // frame. The pointer is moved first, so it is already over the target when the button goes
    // down.
    Input::BeginFrame(DT);
    Input::state().Feed(MouseMoveEvent{at});
    Input::state().Feed(MouseButtonEvent{0, true, at});
    m_engine.Frame(DT);
    Input::BeginFrame(DT);
    Input::state().Feed(MouseButtonEvent{0, false, at});
    m_engine.Frame(DT);
    // A menu button acts at the low point of its bounce: the press is over once it has.
    const Ref<FButton> menuButton(button ? dynamic_cast<FButton*>(button) : nullptr);
    // The click may have taken the button away, so the reference is tested on every check. For
    // anything that isn't an FButton it is null from the start, and the wait ends without running
    // a frame.
    Until(BOUNCE_SECONDS,
          [&menuButton] { return !menuButton || !menuButton->animation().animationActive(); });
    return true;
}

bool UiScript::Key(const std::string& name, std::string& found) {
    const KeyCode key = KeyNames::FromName(name);
    if (key == KeyCode::None) {
        found = "'" + name + "' is no key name";
        return false;
    }
    // As with the mouse, the key is down for one whole frame and released in the next.
    Input::BeginFrame(DT);
    Input::state().Feed(KeyEvent{key, true});
    m_engine.Frame(DT);
    Input::BeginFrame(DT);
    Input::state().Feed(KeyEvent{key, false});
    m_engine.Frame(DT);
    return true;
}

bool UiScript::Expect(const std::string& what, std::string& found) {
    // Only the first word is split off, so "text Game Over" looks for "Game Over" as one phrase.
    const auto space = what.find_first_of(" \t");
    const std::string kind = what.substr(0, space);
    const std::string value = space == std::string::npos ? "" : Trim(what.substr(space));
    if (value.empty() || (kind != "scene" && kind != "status" && kind != "text")) {
        found = "expect needs 'scene NAME', 'status NAME' or 'text TEXT'";
        return false;
    }
    if (kind == "scene") {
        if (Until(EXPECT_SECONDS, [&] { return SceneManager::IsLoaded(value); })) return true;
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i)->name());
        found = "the scenes loaded are " + Join(names);
        return false;
    }
    if (kind == "status") {
        if (Until(EXPECT_SECONDS, [&] { return value == ToString(Game::Status()); })) return true;
        found = std::string("the status is ") + ToString(Game::Status());
        return false;
    }
    UISystem& ui = UISystem::Of(m_engine);
    std::vector<std::string> shown;
    // Collects the texts passed over on each check, starting afresh, so a failure lists what was
    // shown at the end of the wait. A part of a label is enough to match: "Lap" is found in "Lap
    // 2". Text that is nearly transparent, by its item's alpha or its own colour, counts as not
    // shown.
    const auto visible = [&] {
        ui.Update();
        shown.clear();
        for (const UISystem::Item& item : ui.items()) {
            // The pages' labels, and the HUD's figures drawn with the atlas fonts.
            const std::string* words = nullptr;
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) words = &text->text();
            if (const auto* atlas = dynamic_cast<const AtlasText*>(item.graphic)) words = &atlas->text;
            if (!words || words->empty() || item.alpha <= 0.01f || item.graphic->color().a <= 0.01f) continue;
            if (words->find(value) != std::string::npos) return true;
            shown.push_back("'" + *words + "'");
        }
        return false;
    };
    if (Until(EXPECT_SECONDS, visible)) return true;
    found = "the texts shown are " + Join(shown, 24);
    return false;
}

bool UiScript::Screenshot(const std::string& file, std::string& found) {
    if (!m_offscreen) {
        found = "a screenshot needs offscreen drawing (run without --headless)";
        return false;
    }
    // This makes the step move the game on by one frame.
    Frame(); // the picture is of the frame as it stands now
    if (m_offscreen->SavePng(file)) return true;
    found = "can't write " + file;
    return false;
}

} // namespace zorbel
