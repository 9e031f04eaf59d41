#pragma once

namespace zorbel {

class Scene;

/// Lays out the rating prompt ("Prompt-Rate") and the not-enough-coins prompt ("Prompt").
class PromptScenes {
public:
    PromptScenes() = delete;
    static void BuildRate(Scene& scene);
    static void BuildNotCoins(Scene& scene);
};

} // namespace zorbel
