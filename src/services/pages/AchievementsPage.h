#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace zorbel {

class Scene;
class Transform;

/// The achievements page of the local games profile ("Services-Achievements"): every achievement with its
/// name and description in the player's language, its progress (steps) and the date it was unlocked.
class AchievementsPage : public Component {
public:
    static void Register();
    static void Build(Scene& scene);

    Ref<Transform> list;
    Ref<Text> summary;

    void Start() override;
    void Update() override;
    void Close();

    int rows() const { return m_rows; }

private:
    void Fill();
    int m_version = -1;
    int m_rows = 0;
};

} // namespace zorbel
