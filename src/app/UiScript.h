#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class Engine;
class GameObject;
class OffscreenRenderer;

/// The menus driven without a person: a script of steps, one a line ('#' starts a comment):
///   wait S              seconds of game time
///   frames N
///   press NAME          click the first active, interactable button whose class or object is NAME (a
///                       level marker of the map is clicked where it shows) and let it act; fails when
///                       something covers it
///   key NAME            press and release a key (SDL's key names: Escape, Return, Up, Left Shift, A, ...)
///   expect scene NAME   a scene of that name is loaded
///   expect status NAME  the game status
///   expect text TEXT    some visible text shows TEXT
///   screenshot FILE     the frame as a PNG (offscreen only)
/// An expectation waits up to EXPECT_SECONDS of game time for what it asks. The run ends at the first step
/// that fails, naming its line and what it found instead.
class UiScript {
public:
    static constexpr float EXPECT_SECONDS = 5.0f;
    /// Seconds a press waits for its button to appear (a page still loading).
    static constexpr float FIND_SECONDS = 3.0f;
    /// Seconds a press lets a menu button's bounce play out, which is when it acts.
    static constexpr float BOUNCE_SECONDS = 0.5f;

    struct Step {
        int line = 0;
        std::string verb;
        std::string argument;
        std::string text; // the line as written
    };

    /// The steps of a script; false with `error` naming the first line that is no step.
    static bool Parse(std::string_view text, std::vector<Step>& steps, std::string& error);
    static bool Load(const std::filesystem::path& file, std::vector<Step>& steps, std::string& error);

    /// `offscreen` (may be null: headless) draws each frame and takes the screenshots.
    UiScript(Engine& engine, OffscreenRenderer* offscreen) : m_engine(engine), m_offscreen(offscreen) {}

    /// Runs every step; true when all passed, else false with `failure` ("line 7: expect scene Home: ...").
    bool Run(const std::vector<Step>& steps, std::string& failure);

    /// The class name of a component as a script names it ("LevelButton", "MuteButton").
    static std::string ClassName(const void* object, const std::type_info& type);

private:
    bool Do(const Step& step, std::string& found);
    bool Press(const std::string& name, std::string& found);
    bool Key(const std::string& name, std::string& found);
    bool Expect(const std::string& what, std::string& found);
    bool Screenshot(const std::string& file, std::string& found);
    /// Runs frames until `done` holds or `seconds` of game time have passed; the last check's result.
    bool Until(float seconds, const std::function<bool()>& done);
    void Frame();
    bool Quitting() const;

    Engine& m_engine;
    OffscreenRenderer* m_offscreen;
};

} // namespace zorbel
