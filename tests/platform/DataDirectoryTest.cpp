/*
 * Checks how the data folder is chosen from an override, XDG_DATA_HOME or HOME, and how it is
 * created on disk. The environment is shared by the whole process, so the fixture records both
 * variables before a test and restores them after it. In between, tests change them through
 * SetEnv, where an empty optional means unset.
 */
#include "platform/DataDirectory.h"

#include "engine/TempFolder.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace zorbel {
namespace {

// Sets or clears the two variables the data folder depends on, and puts them back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Copies the text, since a later setenv may invalidate the pointer from getenv, and
            // keeps an unset variable apart from an empty one.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved)
            SetEnv(name, value);
    }
    static void SetEnv(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // The names point to string literals, so holding bare pointers until TearDown is fine.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(DataDirectoryTest, DefaultFollowsXdgThenHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::filesystem::path expected;
    };
    // An XDG_DATA_HOME that is unset, empty or relative is passed over, and .local/share under
    // HOME is used.
    const Case cases[] = {
        {"/data/xdg", "/home/rider", "/data/xdg/zorbel"},
        {std::nullopt, "/home/rider", "/home/rider/.local/share/zorbel"},
        {"", "/home/rider", "/home/rider/.local/share/zorbel"},
        {"relative/xdg", "/home/rider", "/home/rider/.local/share/zorbel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string() + " from XDG_DATA_HOME=" + c.xdg.value_or("(unset)"));
        SetEnv("XDG_DATA_HOME", c.xdg);
        SetEnv("HOME", c.home);
        EXPECT_EQ(DataDirectory::Default(), c.expected);
    }
}

TEST_F(DataDirectoryTest, NoHomeFallsBackToTheCurrentFolderWithAnError) {
    SetEnv("XDG_DATA_HOME", std::nullopt);
    SetEnv("HOME", std::nullopt);
    // Has to exist before the call, so that it catches the error logged there.
    LogCapture log;
    EXPECT_EQ(DataDirectory::Default(), std::filesystem::current_path() / "zorbel-data");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(DataDirectoryTest, ResolvePrefersTheOverrideMadeAbsolute) {
    SetEnv("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt), "/data/xdg/zorbel");
    // An override is taken as given, with no zorbel folder added, and wins over the variable set
    // above.
    EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path("/tmp/elsewhere")), "/tmp/elsewhere");
    // A relative override is joined to the current folder and its dots are resolved, so saves
    // drops out.
    EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path("saves/../mine")),
              std::filesystem::current_path() / "mine");
}

TEST_F(DataDirectoryTest, EnsureCreatesNestedFoldersOrReportsWhy) {
    TempFolder folder;
    EXPECT_TRUE(DataDirectory::Ensure(folder.Path() / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a" / "b"));
    EXPECT_TRUE(DataDirectory::Ensure(folder.Path() / "a" / "b")) << "an existing folder is fine";

    WriteBytes(folder.Path() / "file", "x");
    // A plain file blocks both a folder of its own name and one beneath it; the error must name
    // the path asked for.
    for (const auto& blocked : {folder.Path() / "file", folder.Path() / "file" / "sub"}) {
        LogCapture log;
        EXPECT_FALSE(DataDirectory::Ensure(blocked));
        EXPECT_TRUE(log.Contains(LogLevel::Error, blocked.string()));
    }
}

} // namespace
} // namespace zorbel
