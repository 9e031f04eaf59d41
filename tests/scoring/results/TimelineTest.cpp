/*
 * Checks how the results page's timeline is read from JSON: the shipped file, the order and
 * defaults of a small one, the message for each kind of mistake, and the fallback to the built-in
 * timeline. Parse works on text and puts its problems in the caller's list, returning no steps if
 * there are any. Load reads ui/results.json under a content folder, logs the problems and returns
 * the built-in timeline in place of a bad or missing file.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"
#include "engine/Log.h"
#include "scoring/results/StatsTimeline.h"

namespace zorbel::resultstest {
namespace {

class TimelineTest : public scenetest::GameSceneTest {};

TEST_F(TimelineTest, TheShippedTimelineReadsCleanlyAndPlaysEveryPartOfThePage) {
    LogCapture log;
    const StatsTimeline t = StatsTimeline::Load(ZORBEL_CONTENT_DIR);
    // Load answers a broken file with the built-in timeline, so the step checks below could pass
    // without the shipped file being used. No logged errors means that the file itself was read.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ASSERT_FALSE(t.steps.empty());
    // Equal times are allowed, as several steps may start together.
    for (std::size_t i = 1; i < t.steps.size(); ++i)
        EXPECT_LE(t.steps[i - 1].at, t.steps[i].at);
    // Each skull lights, pays and stops its stream; the total counts up and the perfect banner gets its say.
    auto has = [&t](const char* step, int skull = -1) {
        // A negative skull matches a step by name alone. Otherwise the step must carry a skull of
        // its own: hasSkull is tested first, so the skull field of a step without one is not
        // compared.
        for (const StatsTimeline::Step& s : t.steps)
            if (s.step == step && (skull < 0 || (s.hasSkull && int(s.skull) == skull))) return true;
        return false;
    };
    for (const char* step : {"IncreaseMoneyText", "StartCoinAnimation", "UpdateCoinSkull", "UpdateTimeSkull",
                             "UpdateComboSkull", "UpdatePerfect"})
        EXPECT_TRUE(has(step)) << step;
    // The numbers 0 to 2 are the enum values of the three skulls, and each needs its own full set
    // of steps.
    for (int skull = 0; skull < 3; ++skull)
        for (const char* step : {"OnExtraMoneyForSkull", "OnExtraMoneyForSkullAdd", "OnPlayAnimatedCoinSkull",
                                 "OnStopAnimationCoinSkull", "OnStopExtramoney"})
            EXPECT_TRUE(has(step, skull)) << step << " " << skull;
}

TEST_F(TimelineTest, StepsRunInTimeOrderAndTiesKeepTheFilesOrder) {
    std::vector<std::string> errors;
    // The times come in as 2, 1, 1, 0.5 and must come out as 0.5, 1, 1, 2. The two steps at 1 s
    // must keep their order, which a sort that isn't stable could swap.
    const StatsTimeline t = StatsTimeline::Parse(R"({"steps": [
        {"at": 2, "step": "UpdatePerfect"},
        {"at": 1, "step": "OnExtraMoneyForSkull", "skull": "C"},
        {"at": 1, "step": "UpdateCoinSkull"},
        {"at": 0.5, "step": "IncreaseMoneyText"}], "moneySpeed": 250, "extraMoneyBySkull": 175})",
                                                 "results.json", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(t.steps.size(), 4u);
    EXPECT_EQ(t.steps[0].step, "IncreaseMoneyText");
    EXPECT_EQ(t.steps[1].step, "OnExtraMoneyForSkull");
    EXPECT_EQ(t.steps[1].skull, StatsUI::SkullStats::C);
    EXPECT_EQ(t.steps[2].step, "UpdateCoinSkull");
    EXPECT_EQ(t.steps[3].step, "UpdatePerfect");
    EXPECT_FLOAT_EQ(t.moneySpeed, 250.0f);
    // The text leaves this speed out, so it takes the built-in value, unlike moneySpeed above.
    EXPECT_FLOAT_EQ(t.totalMoneySpeed, StatsTimeline::BuiltIn().totalMoneySpeed);
    EXPECT_EQ(t.extraMoneyBySkull, 175u);
    EXPECT_FLOAT_EQ(t.length(), 2.0f);
}

TEST_F(TimelineTest, EveryProblemIsNamedAndTheFileIsRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule. A message is the file name, the path of the field and the
    // problem; for "[]" the path is empty because the fault is in the root itself.
    const Case cases[] = {
        {"{", "results.json: (file): is not valid JSON"},
        {"[]", "results.json: : must be an object"},
        {R"({"moneySpeed": 100})", "results.json: steps: is missing"},
        {R"({"steps": []})", "results.json: steps: must be a list of steps, not empty"},
        {R"({"steps": [{"at": 1, "step": "Dance"}]})", "results.json: steps[0].step: no step named 'Dance'"},
        {R"({"steps": [{"step": "UpdatePerfect"}]})", "results.json: steps[0].at: is missing"},
        {R"({"steps": [{"at": -1, "step": "UpdatePerfect"}]})",
         "results.json: steps[0].at: must be at least 0"},
        {R"({"steps": [{"at": 1, "step": "UpdatePerfect", "skull": "A"}]})",
         "results.json: steps[0].skull: 'UpdatePerfect' takes no skull"},
        {R"({"steps": [{"at": 1, "step": "OnStopExtramoney"}]})",
         "results.json: steps[0].skull: is missing: 'OnStopExtramoney' needs A, B or C"},
        {R"({"steps": [{"at": 1, "step": "OnStopExtramoney", "skull": "D"}]})",
         "results.json: steps[0].skull: must be A, B or C"},
        {R"({"steps": [{"at": 1, "step": "UpdatePerfect", "when": 2}]})",
         "results.json: steps[0].when: unknown field"},
        {R"({"steps": [{"at": 1, "step": "UpdatePerfect"}], "moneySpeed": 0})",
         "results.json: moneySpeed: must be more than 0"},
        {R"({"steps": [{"at": 1, "step": "UpdatePerfect"}], "extraMoneyBySkull": -5})",
         "results.json: extraMoneyBySkull: must be from 0 to 100000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const StatsTimeline t = StatsTimeline::Parse(c.text, "results.json", errors);
        // One problem refuses the whole timeline: with moneySpeed 0 the single step is valid, yet
        // no steps come back.
        EXPECT_TRUE(t.steps.empty()) << c.text;
        // The whole message must match, but other problems may be listed beside it. The list may
        // also be empty when this fails, so front() is guarded.
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.message), errors.end())
            << c.text << "\n first: " << (errors.empty() ? "(none)" : errors.front());
    }
}

TEST_F(TimelineTest, ABrokenOrMissingFileGivesWayToTheBuiltInTimeline) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorbel-results-timeline";
    // The file's writer is a temporary in its own statement, so the text is flushed and the file
    // closed before Load opens it.
    std::filesystem::create_directories(dir / "ui");
    { std::ofstream(dir / "ui" / "results.json") << R"({"steps": [{"at": 1, "step": "Dance"}]})"; }
    const std::size_t builtIn = StatsTimeline::BuiltIn().steps.size();
    {
        // This capture ends with its block, so the second load below is judged by its own
        // messages.
        LogCapture log;
        EXPECT_EQ(StatsTimeline::Load(dir).steps.size(), builtIn);
        EXPECT_TRUE(log.Has(LogLevel::Error, "ui/results.json: steps[0].step: no step named 'Dance'"));
        EXPECT_TRUE(log.Has(LogLevel::Error, "ui/results.json: 1 problem: the built-in timeline plays"));
    }
    // With the folder gone, the same path now serves as the missing file, which must also give the
    // built-in steps but log a different error.
    std::filesystem::remove_all(dir);
    LogCapture log;
    EXPECT_EQ(StatsTimeline::Load(dir).steps.size(), builtIn);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ui/results.json: can't be read"));
}

} // namespace
} // namespace zorbel::resultstest
