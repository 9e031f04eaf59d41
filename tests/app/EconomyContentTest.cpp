#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zorbel {
namespace {

using Json = nlohmann::json;

Json Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The garage sells each motorcycle at the price and behind the skulls that the campaign's bot pays and
// waits for (the motorcycle tables): two lists in one file that must not drift apart.
TEST(EconomyContentTest, TheGarageAsksWhatTheCampaignWasTunedOn) {
    const Json bikes = Read(std::filesystem::path(ZORBEL_CONTENT_DIR) / "motorcycles.json");
    ASSERT_TRUE(bikes.is_object());
    const Json& tables = bikes["motorcycles"];
    const Json& garage = bikes["garage"]["motorcycles"];
    ASSERT_EQ(tables.size(), garage.size());
    int lastPrice = 0, lastSkulls = -1;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const Json& t = tables[i];
        ASSERT_EQ(t["model"], garage[i]["model"]);
        if (t["model"] == 0) continue; // owned from the start
        EXPECT_EQ(t["price"], garage[i]["price"]) << t["name"];
        EXPECT_EQ(t["blockSkulls"], garage[i]["blockSkulls"]) << t["name"];
        // Each one costs more and asks more skulls than the one before.
        EXPECT_GT(t["price"].get<int>(), lastPrice) << t["name"];
        EXPECT_GT(t["blockSkulls"].get<int>(), lastSkulls) << t["name"];
        lastPrice = t["price"];
        lastSkulls = t["blockSkulls"];
    }
}

} // namespace
} // namespace zorbel
