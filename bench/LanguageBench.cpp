#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UISystem.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/lang/LanguageManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

constexpr std::int32_t ENGLISH = 10, SPANISH = 34, FRENCH = 14, PORTUGUESE = 28;

// A page showing every text of the shipped tables, one label each (about 130), over the shipped tables:
// built with labels that follow the language, or with plain labels said once.
struct Page {
    Engine engine;
    SpriteBatch batch;
    std::vector<std::string> keys;
    std::vector<PageText> texts;

    explicit Page(bool translated, std::int32_t language = ENGLISH) {
        Log::SetConsoleLevel(LogLevel::Error);
        Screen::SetResolution(1920, 1080);
        engine.GetSystem<RenderSystem>().SetBackend(std::make_shared<NullRenderBackend>());
        LanguageManager* manager = LanguageManager::Create(ZORBEL_CONTENT_DIR);
        manager->SetLanguage(language);
        for (const auto& [key, text] : manager->data.front().languageSet->traductions)
            keys.push_back(key);
        for (const std::string& key : keys)
            texts.push_back({key.c_str(), "?"});
        Engine::BuildScope build;
        GameObject* canvas = PageKit::PageCanvas("Every Text", 0);
        Transform* root = PageKit::Safe(canvas);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Vector2 at{-760.0f + 380.0f * static_cast<float>(i % 5),
                             500.0f - 36.0f * static_cast<float>(i / 5)};
            if (translated)
                PageKit::Label(root, "Label", texts[i], 22, PageKit::CENTER, at, {360, 32});
            else
                PageKit::Label(root, "Label", SayText(texts[i]), 22, PageKit::CENTER, at, {360, 32});
        }
    }
    void Frame() {
        engine.Frame(1.0f / 60.0f);
        batch.Clear();
        UISystem::Of(engine).Draw(batch);
    }
};

// Switching the language with the page open, and the frame that draws it anew: every label takes its new
// text (and its size, where a translation needs more room), and the page's meshes are rebuilt.
void BM_LanguageSwitchWithPageOpen(benchmark::State& state) {
    Page page(true);
    page.Frame();
    const std::int32_t cycle[] = {SPANISH, FRENCH, PORTUGUESE, ENGLISH};
    std::size_t n = 0;
    for (auto _ : state) {
        LanguageManager::instace->SetLanguage(cycle[n++ % 4]);
        page.Frame();
        benchmark::DoNotOptimize(page.batch.vertices().data());
    }
    state.counters["labels"] = static_cast<double>(page.texts.size());
}
BENCHMARK(BM_LanguageSwitchWithPageOpen)->Unit(benchmark::kMicrosecond);

// The switch alone, the frame after it left out of the timing: every label's new text and size.
void BM_LanguageSwitchAlone(benchmark::State& state) {
    Page page(true);
    page.Frame();
    const std::int32_t cycle[] = {SPANISH, FRENCH, PORTUGUESE, ENGLISH};
    std::size_t n = 0;
    for (auto _ : state) {
        LanguageManager::instace->SetLanguage(cycle[n++ % 4]);
        state.PauseTiming();
        page.Frame();
        state.ResumeTiming();
    }
    state.counters["labels"] = static_cast<double>(page.texts.size());
}
BENCHMARK(BM_LanguageSwitchAlone)->Unit(benchmark::kMicrosecond);

// A frame of the page in French once its language is set, with every label following the language
// (translated) and with plain labels said once (plain): the difference is what translating costs a frame.
void LanguagePageFrame(benchmark::State& state, bool translated) {
    Page page(translated, FRENCH);
    page.Frame();
    page.Frame();
    for (auto _ : state) {
        page.Frame();
        benchmark::DoNotOptimize(page.batch.vertices().data());
    }
}
void BM_LanguagePageFrameTranslated(benchmark::State& state) {
    LanguagePageFrame(state, true);
}
BENCHMARK(BM_LanguagePageFrameTranslated)->Unit(benchmark::kMicrosecond);
void BM_LanguagePageFramePlain(benchmark::State& state) {
    LanguagePageFrame(state, false);
}
BENCHMARK(BM_LanguagePageFramePlain)->Unit(benchmark::kMicrosecond);

// One page text said: a key in the tables' own form, and one that must be brought to it first.
void BM_LanguageSay(benchmark::State& state) {
    Engine engine;
    Log::SetConsoleLevel(LogLevel::Error);
    LanguageManager::Create(ZORBEL_CONTENT_DIR)->SetLanguage(PORTUGUESE);
    const PageText plain{"results_perfect", "PERFECT!"};
    const PageText spelled{"Results_Perfect", "PERFECT!"};
    const PageText& text = state.range(0) == 0 ? plain : spelled;
    for (auto _ : state)
        benchmark::DoNotOptimize(SayText(text));
}
BENCHMARK(BM_LanguageSay)->Arg(0)->Arg(1);

// Reading the four tables from their files, as the game does once at start.
void BM_LanguageTablesLoad(benchmark::State& state) {
    Engine engine;
    Log::SetConsoleLevel(LogLevel::Error);
    LanguageManager* manager = LanguageManager::Create(ZORBEL_CONTENT_DIR);
    for (auto _ : state)
        manager->Load(ZORBEL_CONTENT_DIR);
}
BENCHMARK(BM_LanguageTablesLoad)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
