#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"

namespace zorbel {

class Animator;

/// The home page's music: on the program's first home page the menu music waits for the intro animation
/// (which calls PlayMusic); on every later visit the intro is skipped ("enable") and the music plays at once.
class HomeAudioManager : public Component {
public:
    /// The intro's animator (optional).
    Ref<Animator> animator;

    /// Plays the menu music; bound to the intro animation's end.
    void PlayMusic();

    void Start() override;

private:
    struct VisitedTag;
    /// Whether a home page has started since the program began.
    static constexpr ContextValue<bool, VisitedTag> s_visited{false};
};

} // namespace zorbel
