#pragma once

namespace zorbel {

/// The animation state behaviours of scoring that content can name ("SkullStateBehaviour"). The app calls
/// Register once at start-up, in every engine it runs.
class ScoringBehaviours {
public:
    ScoringBehaviours() = delete;

    static void Register();
};

} // namespace zorbel
