#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/services/GamesService.h"

#include <vector>

namespace zorbel {

class Scene;
class Text;
class Transform;

/// The leaderboards page of the local games profile ("Services-Leaderboards"): each board with the
/// player's best (a total time) and its date; the board it was opened at comes first, marked.
class LeaderboardsPage : public Component {
public:
    static void Register();
    static void Build(Scene& scene);

    Ref<Transform> list;

    void Start() override;
    void Close();

    /// The board scores shown, in their order (for tests).
    const std::vector<LeaderboardEntry>& shown() const { return m_shown; }
    /// A board's score (milliseconds of race time) as the page writes it.
    static std::string ScoreText(std::int64_t milliseconds);

private:
    void Fill(const std::vector<LeaderboardEntry>& scores);
    std::vector<LeaderboardEntry> m_shown;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

} // namespace zorbel
