/*
 * Checks the catalogue read from services.json: the shipped file must load without errors and hold
 * what the game looks up, and a damaged copy must give an exact message and lose the bad entry.
 * The damage is a JSON patch applied in memory, so a case differs from a valid file by one
 * operation and the file on disk stays untouched.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "services/GPGSIds.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;

// Reads and parses the file anew on every call. A missing file reads as empty text, on which the
// parser throws, so the test fails instead of going on with no data.
Json Shipped() {
    std::ifstream in(std::string(ZORBEL_CONTENT_DIR) + "/services.json");
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(ServiceCatalogue, TheShippedFileNamesEveryIdentifierTheGameUses) {
    const ServiceCatalogue c = ServiceCatalogue::Load(ZORBEL_CONTENT_DIR);
    // The streamed part is evaluated only when the expectation fails, so `front()` is not called
    // on an empty list.
    EXPECT_TRUE(c.errors().empty()) << c.errors().front();
    // These totals are exact: adding or removing an entry in the shipped file means changing them
    // too.
    EXPECT_EQ(c.achievements().size(), 26u);
    EXPECT_EQ(c.leaderboards().size(), 8u);
    EXPECT_EQ(c.events().size(), 3u);
    const ServiceCatalogue::Entry* crashes = c.Find(GPGSIds::achievement_crash_dummy);
    ASSERT_NE(crashes, nullptr);
    EXPECT_GT(crashes->steps, 0);
    EXPECT_EQ(crashes->name.For(34), "Muñeco de pruebas");
    EXPECT_EQ(crashes->name.For(7), "Crash Dummy"); // an unknown language reads English
    EXPECT_EQ(c.links().feedback, "feedback@zorbel.example");
    for (const ServiceCatalogue::Entry& e : c.achievements())
        for (int language : {10, 34, 14, 28})
            EXPECT_FALSE(e.name.For(language).empty() || e.description.For(language).empty()) << e.key;
}

TEST(ServiceCatalogue, EveryBadFieldIsNamedAndItsEntryLeftOut) {
    // Indexes count from zero in both columns, so a patch of /achievements/1/id is reported as
    // achievements[1].id. For a repeated identifier the later entry is blamed; a missing event is
    // named by its key, as it has no index left.
    const struct {
        const char* patch; // a JSON patch of the shipped file
        const char* message;
    } cases[] = {
        {R"([{"op":"replace","path":"/achievements/0/id","value":"Has Spaces"}])",
         "services.json: achievements[0].id: must be 1 to 100 of a-z, 0-9, '.', '_' and '-'"},
        {R"([{"op":"replace","path":"/achievements/1/id","value":"zorbel.achievement.safe_driver"}])",
         "services.json: achievements[1].id: 'zorbel.achievement.safe_driver' is used twice"},
        {R"([{"op":"remove","path":"/achievements/2/name/en"}])",
         "services.json: achievements[2].name.en: is missing"},
        {R"([{"op":"replace","path":"/achievements/22/steps","value":-3}])",
         "services.json: achievements[22].steps: must be from 0 to 1000000"},
        {R"([{"op":"replace","path":"/leaderboards/0/order","value":"fastest"}])",
         "services.json: leaderboards[0].order: must be \"lowest\" or \"highest\""},
        {R"([{"op":"remove","path":"/events/0"}])",
         "services.json: events: 'event_pass_a_vehicle' is missing (the game reports it)"},
        {R"([{"op":"add","path":"/events/0/colour","value":"red"}])",
         "services.json: events[0].colour: unknown field"},
        {R"([{"op":"replace","path":"/links/store","value":"javascript:void"}])",
         "services.json: links.store: must be an http or https address"},
        {R"([{"op":"replace","path":"/links/feedback","value":"mailto:x@y.example"}])",
         "services.json: links.feedback: must be a mailbox such as name@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch);
        const ServiceCatalogue catalogue =
            ServiceCatalogue::Parse(Shipped().patch(Json::parse(c.patch)).dump());
        ASSERT_FALSE(catalogue.errors().empty());
        // Only the first message is compared; a fault may add others after it.
        EXPECT_EQ(catalogue.errors()[0], c.message);
    }
    // An upper-case "X" is outside the allowed characters, so entry 0 is dropped and looking it up
    // gives null.
    const ServiceCatalogue bad = ServiceCatalogue::Parse(
        Shipped().patch(Json::parse(R"([{"op":"replace","path":"/achievements/0/id","value":"X"}])")).dump());
    EXPECT_EQ(bad.Find(GPGSIds::achievement_safe_driver), nullptr); // left out: its wrappers do nothing
    // Text that is not JSON ends as an ordinary error without a field path, not as an exception.
    EXPECT_EQ(ServiceCatalogue::Parse("{not json").errors()[0], "services.json: is not valid JSON");
}

} // namespace
} // namespace zorbel
