#pragma once

namespace zorbel {

class Scene;

/// The not-enough-coins prompt ("Prompt") the shops open, standing in until the game's prompts register
/// theirs: what is missing, and OK to close it.
class GarageCoinsPrompt {
public:
    GarageCoinsPrompt() = delete;
    static constexpr int ORDER = 40;

    /// Registers "Prompt" unless something already has.
    static void RegisterIfMissing();
    static void Build(Scene& scene);
};

} // namespace zorbel
