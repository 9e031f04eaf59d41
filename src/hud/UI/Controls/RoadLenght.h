#pragma once

#include <cstdint>
#include <vector>

#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The road left to the finish, in kilometres along the centre lane ("2.4"), redrawn only for changes above
/// a tenth or so. It looks for the finish ("game_finish") four frames in, once the road and the finish exist.
class RoadLenght : public AtlasTextControl<float> {
public:
    /// Frames waited before looking for the finish.
    static constexpr int FIND_FRAMES = 4;
    static constexpr const char* FINISH_NAME = "game_finish";

    /// The finish's point on the centre lane; -1 until it is found.
    int32_t endIndex() const { return m_endIndex; }
    /// Kilometres from rail point `from` to the finish along the centre lane.
    float Remaining(int32_t from) const;

    void Start() override;
    void Update() override;

private:
    Routine FindFinish();

    int32_t m_endIndex = -1;
    std::vector<double> m_along; // metres of the centre lane up to each point
};

} // namespace zorbel::UI::Controls
