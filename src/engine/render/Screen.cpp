#include "engine/render/Screen.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace zorbel {

namespace {
// The screen of one engine: the virtual 1280x720 until a window or an offscreen target says otherwise.
struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    bool fullScreen = false;
};

ScreenState* State() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? &context->Get<ScreenState>() : nullptr;
}
} // namespace

int Screen::width() {
    const ScreenState* s = State();
    return s ? s->width : DEFAULT_WIDTH;
}
int Screen::height() {
    const ScreenState* s = State();
    return s ? s->height : DEFAULT_HEIGHT;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning(Log::Cat("Screen size ", width, "x", height, " ignored"));
        return;
    }
    ScreenState* s = State();
    if (!s) {
        Log::Warning("Screen size set with no engine running: ignored");
        return;
    }
    s->width = width;
    s->height = height;
    ++EngineContext::Current().book.rectStamp; // every UI layout rests on the screen
}

bool Screen::fullScreen() {
    const ScreenState* s = State();
    return s && s->fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    if (ScreenState* s = State()) s->fullScreen = fullScreen;
}

void Screen::Reset() {
    if (ScreenState* s = State()) *s = ScreenState{};
}

} // namespace zorbel
