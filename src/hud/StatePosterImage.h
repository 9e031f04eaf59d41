#pragma once

#include "engine/Ref.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "hud/PosterDisplay.h"

namespace zorbel {

/// A poster animation state's switch: while the state plays, the poster's picture (or its icon) is on or off.
class StatePosterImage : public StateMachineBehaviour {
public:
    StatePosterImage(PosterDisplay::PosterImageKind which = PosterDisplay::PosterImageKind::Poster,
                     bool on = true)
        : image(which), status(on) {}

    PosterDisplay::PosterImageKind image;
    bool status;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<PosterDisplay> m_poster;
};

} // namespace zorbel
