/*
 * Turns step names into calls on the results page and supplies the timed list of those steps. One
 * table of names and member pointers serves both the check while parsing and the call while
 * playing, so a name that passes the check can also be run. Load reads the content file, Parse
 * collects its problems, and a file that can't be read or has a problem is replaced by the
 * built-in timeline. Both sources end in the same sort by time, which playing in order relies on.
 */
#include "scoring/results/StatsTimeline.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;
using Skull = StatsUI::SkullStats;

// Exactly one of the two pointers is set in each entry: Run calls withSkull unchecked when plain
// is null.
struct StepEntry {
    const char* name;
    void (StatsUI::*plain)();
    void (StatsUI::*withSkull)(StatsUI::SkullStats);
};

// These strings are what the content file must spell, letter for letter, so renaming one here
// breaks timelines that use it.
const StepEntry STEPS[] = {
    {"StartCoinAnimation", &StatsUI::StartCoinAnimation, nullptr},
    {"OnPlayAnimation", &StatsUI::OnPlayAnimation, nullptr},
    {"OnStopAnimation", &StatsUI::OnStopAnimation, nullptr},
    {"IncreaseMoneyText", &StatsUI::IncreaseMoneyText, nullptr},
    {"DecreaseMoneyText", &StatsUI::DecreaseMoneyText, nullptr},
    {"UpMoneyObective", &StatsUI::UpMoneyObective, nullptr},
    {"UpdateCoinSkull", &StatsUI::UpdateCoinSkull, nullptr},
    {"UpdateTimeSkull", &StatsUI::UpdateTimeSkull, nullptr},
    {"UpdateComboSkull", &StatsUI::UpdateComboSkull, nullptr},
    {"UpdatePerfect", &StatsUI::UpdatePerfect, nullptr},
    {"OnPlayAnimatedCoinSkull", nullptr, &StatsUI::OnPlayAnimatedCoinSkull},
    {"OnStopAnimationCoinSkull", nullptr, &StatsUI::OnStopAnimationCoinSkull},
    {"OnExtraMoneyForSkull", nullptr, &StatsUI::OnExtraMoneyForSkull},
    {"OnExtraMoneyForSkullAdd", nullptr, &StatsUI::OnExtraMoneyForSkullAdd},
    {"OnStopExtramoney", nullptr, &StatsUI::OnStopExtramoney},
};

const StepEntry* Find(std::string_view name) {
    for (const StepEntry& e : STEPS)
        if (name == e.name) return &e;
    return nullptr;
}

void Sort(std::vector<StatsTimeline::Step>& steps) {
    // Stable, so steps due at the same second keep the order they were added in, such as the three
    // built-in ones at 1.7.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const StatsTimeline::Step& a, const StatsTimeline::Step& b) { return a.at < b.at; });
}

StatsTimeline::Step Plain(float at, const char* step) {
    return {at, step, false, Skull::A};
}

StatsTimeline::Step ForSkull(float at, const char* step, Skull skull) {
    return {at, step, true, skull};
}

} // namespace

bool StatsTimeline::IsStep(std::string_view name, bool& takesSkull) {
    const StepEntry* e = Find(name);
    // Written for unknown names too (as false), so the caller never reads a stale value.
    takesSkull = e && e->withSkull;
    return e != nullptr;
}

bool StatsTimeline::Run(StatsUI& page, const Step& step) {
    const StepEntry* e = Find(step.step);
    if (!e) return false;
    if (e->plain)
        (page.*(e->plain))();
    else
        (page.*(e->withSkull))(step.skull);
    return true;
}

StatsTimeline StatsTimeline::BuiltIn() {
    // The run's coins count up, then fly into the total; each skull lights in turn, bursts into flame and
    // pays its bonus into the total; a perfect run turns them gold.
    StatsTimeline t;
    t.steps = {Plain(0.4f, "IncreaseMoneyText"), Plain(1.7f, "UpMoneyObective"),
               Plain(1.7f, "OnPlayAnimation"), Plain(1.7f, "StartCoinAnimation"),
               Plain(2.6f, "OnStopAnimation")};
    const char* light[] = {"UpdateCoinSkull", "UpdateTimeSkull", "UpdateComboSkull"};
    for (int i = 0; i < 3; ++i) {
        // The skulls' groups overlap: the first runs from 3.0 to 4.1 while the second starts at
        // 3.8, and the last ends at 5.7, after UpdatePerfect at 5.6. The steps are therefore added
        // out of order and need the sort below.
        const float at = 3.0f + 0.8f * float(i);
        // Needs A, B and C to be numbered 0, 1 and 2, as the letter arithmetic in Parse does.
        const Skull s = Skull(i);
        t.steps.push_back(Plain(at, light[i]));
        t.steps.push_back(ForSkull(at + 0.15f, "OnExtraMoneyForSkull", s));
        t.steps.push_back(ForSkull(at + 0.15f, "OnPlayAnimatedCoinSkull", s));
        t.steps.push_back(ForSkull(at + 0.45f, "OnStopAnimationCoinSkull", s));
        t.steps.push_back(ForSkull(at + 0.5f, "OnExtraMoneyForSkullAdd", s));
        t.steps.push_back(ForSkull(at + 1.1f, "OnStopExtramoney", s));
    }
    t.steps.push_back(Plain(5.6f, "UpdatePerfect"));
    Sort(t.steps);
    return t;
}

StatsTimeline StatsTimeline::Parse(std::string_view text, std::string_view fileName,
                                   std::vector<std::string>& errors) {
    // The caller's list may already hold errors; only growth past this count means that this text
    // failed.
    const std::size_t before = errors.size();
    ContentChecker c(fileName, errors);
    StatsTimeline t;
    // The false turns exceptions off, so bad JSON comes back as a discarded value.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        c.Fail("(file)", "is not valid JSON");
        return {};
    }
    if (!c.Object(root, "", {"steps", "moneySpeed", "totalMoneySpeed", "extraMoneyBySkull"})) return {};
    c.Float(root, "", "moneySpeed", {0.0f, 1.0e6f, true}, t.moneySpeed);
    c.Float(root, "", "totalMoneySpeed", {0.0f, 1.0e6f, true}, t.totalMoneySpeed);
    // Starts from the default in a 64-bit integer for the checker; the accepted range, 0 to
    // 100000, fits the narrower field.
    std::int64_t bonus = t.extraMoneyBySkull;
    if (c.Int(root, "", "extraMoneyBySkull", 0, 100000, ContentChecker::IntWords::FromTo, bonus))
        t.extraMoneyBySkull = static_cast<std::uint32_t>(bonus);
    const Json* steps = c.Field(root, "", "steps", "is missing");
    if (steps && (!steps->is_array() || steps->empty()))
        c.Fail("steps", "must be a list of steps, not empty");
    if (steps && steps->is_array()) {
        for (std::size_t i = 0; i < steps->size(); ++i) {
            const Json& j = (*steps)[i];
            const std::string path = ContentChecker::Item("steps", i);
            // A bad step is skipped rather than ending the parse, so one reading reports problems
            // in the later steps as well.
            if (!c.Object(j, path, {"at", "step", "skull"})) continue;
            Step step;
            c.Float(j, path, "at", {0.0f, LONGEST}, step.at, "is missing");
            if (!c.Text(j, path, "step", step.step, "must be the name of a step", "is missing")) continue;
            bool takesSkull = false;
            if (!IsStep(step.step, takesSkull)) {
                c.Fail(ContentChecker::Join(path, "step"), "no step named '" + step.step + "'");
                continue;
            }
            const Json* skull = c.Field(j, path, "skull");
            if (!takesSkull) {
                // A skull on a step that takes none is an error, not ignored, so a misplaced one
                // gets noticed.
                if (skull) c.Fail(ContentChecker::Join(path, "skull"), "'" + step.step + "' takes no skull");
            } else if (!skull) {
                c.Fail(ContentChecker::Join(path, "skull"),
                       "is missing: '" + step.step + "' needs A, B or C");
            } else {
                const std::string name = skull->is_string() ? skull->get<std::string>() : std::string();
                if (name == "A" || name == "B" || name == "C") {
                    step.hasSkull = true;
                    // 'B' - 'A' is 1, the second skull.
                    step.skull = Skull(name[0] - 'A');
                } else {
                    c.Fail(ContentChecker::Join(path, "skull"), "must be A, B or C");
                }
            }
            // A step with a bad skull or time still gets here, but its error makes the check below
            // drop the whole timeline.
            t.steps.push_back(std::move(step));
        }
    }
    // All or nothing: a partly valid list never reaches the page.
    if (errors.size() != before) return {};
    Sort(t.steps);
    return t;
}

StatsTimeline StatsTimeline::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path path = contentDir / FILE;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(
            Log::Cat(FILE, ": can't be read from ", contentDir.string(), ": the built-in timeline plays"));
        return BuiltIn();
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    StatsTimeline t = Parse(text.str(), FILE, errors);
    if (errors.empty()) return t;
    for (const std::string& e : errors)
        Log::Error(e);
    Log::Error(Log::Cat(FILE, ": ", errors.size(), errors.size() == 1 ? " problem" : " problems",
                        ": the built-in timeline plays"));
    return BuiltIn();
}

} // namespace zorbel
