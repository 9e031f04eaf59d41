/*
 * Runs hidden windows through event handling, vsync changes and a refused size. Events are pushed
 * into SDL's own queue, and the next PollEvents takes them out, hands them to the handler if there
 * is one and notes a request to quit. Tests that need a working window skip when none can be made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlWindow.h"

namespace zorbel {
namespace {

std::shared_ptr<SdlWindow> HiddenWindow() {
    SdlWindow::Options options;
    options.width = 32;
    options.height = 16;
    options.hidden = true;
    return SdlWindow::Create(options);
}

TEST(RenderWindow, EventsReachTheHandlerAndQuitAsksToClose) {
    auto window = HiddenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL context here";
    EXPECT_EQ(window->size().width, 32);
    EXPECT_EQ(window->size().height, 16);
    EXPECT_EQ(Screen::width(), Screen::DEFAULT_WIDTH) << "an offscreen surface is not the game's screen";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&key);
    std::vector<Uint32> seen;
    window->PollEvents([&](const SDL_Event& e) { seen.push_back(e.type); });
    // Searches the list instead of comparing all of it, because SDL may queue events of its own,
    // such as window events.
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32{SDL_KEYDOWN}), seen.end());
    EXPECT_FALSE(window->ShouldClose());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Called without a handler: the window itself must notice the quit event.
    window->PollEvents();
    EXPECT_TRUE(window->ShouldClose());
}

TEST(RenderWindow, VSyncThatIsNotSupportedIsNotFatal) {
    auto window = HiddenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL context here";
    LogCapture log;
    for (int mode : {0, 1, 2, 7})
        window->SetVSync(mode); // the answer depends on the driver
    // A mode the driver turns down may be logged, but below the error level.
    for (const LogEntry& e : log.Entries())
        EXPECT_NE(e.level, LogLevel::Error) << e.message;
    window->Present();
}

TEST(RenderWindow, ABadSizeIsRefused) {
    LogCapture log;
    SdlWindow::Options options;
    // The height keeps its default, so the width alone causes the refusal.
    options.width = 0;
    EXPECT_EQ(SdlWindow::Create(options), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a size"));
}

} // namespace
} // namespace zorbel
