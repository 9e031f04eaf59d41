#include "core/GameServices.h"

#include <utility>

#include "core/GameAudio.h"
#include "engine/Installed.h"

namespace zorbel {

void GameServices::Install(GameServices* services) {
    Installed<GameServices, RecordingGameServices>::Install(services);
}
GameServices& GameServices::Current() {
    return Installed<GameServices, RecordingGameServices>::Current();
}
RecordingGameServices& GameServices::StandIn() {
    return Installed<GameServices, RecordingGameServices>::standIn();
}

void GameAudio::Install(GameAudio* audio) {
    Installed<GameAudio, RecordingGameAudio>::Install(audio);
}
GameAudio& GameAudio::Current() {
    return Installed<GameAudio, RecordingGameAudio>::Current();
}
RecordingGameAudio& GameAudio::StandIn() {
    return Installed<GameAudio, RecordingGameAudio>::standIn();
}

void RecordingGameServices::ReportOpenLevel(std::string_view levelName) {
    calls.push_back("Open " + std::string(levelName));
}

// Only the level name and skulls reach the text: Desert01 with 3 skulls gives "Win Desert01 3".
void RecordingGameServices::ReportWin(const RaceReport& report) {
    calls.push_back("Win " + report.levelName + " " + std::to_string(report.skulls));
}

void RecordingGameServices::ReportDeath(const DeathReport& report) {
    calls.push_back("Death " + report.levelName + " " + ToString(report.cause));
}

void RecordingGameServices::UnlockAchievement(std::string_view key) {
    calls.push_back("Achievement " + std::string(key));
}

void RecordingGameServices::AdvanceAchievement(std::string_view key, int steps) {
    calls.push_back("Step " + std::string(key) + " " + std::to_string(steps));
}

void RecordingGameServices::ReportScore(int board, std::int64_t score) {
    calls.push_back("Score " + std::to_string(board) + " " + std::to_string(score));
}

bool RecordingGameServices::ShowRewardedVideo(std::function<void(bool)> onResult) {
    // A refused request leaves no text in calls and never runs onResult.
    if (!videoReady) return false;
    calls.emplace_back("RewardedVideo");
    m_onVideo = std::move(onResult);
    return true;
}

void RecordingGameServices::FinishVideo(bool watched) {
    // The member is emptied before the call, so a second FinishVideo does nothing and a callback
    // that starts another video keeps its newly stored callback.
    if (auto onVideo = std::exchange(m_onVideo, nullptr)) onVideo(watched);
}

} // namespace zorbel
