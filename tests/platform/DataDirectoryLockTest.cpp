/*
 * Checks that a data folder has one holder at a time, is released when the lock object goes, and
 * reports a missing folder.
 */
#include "platform/DataDirectoryLock.h"

#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/TempFolder.h"

namespace zorbel {
namespace {

TEST(DataDirectoryLock, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    TempFolder folder;
    {
        DataDirectoryLock first(folder.Path());
        ASSERT_EQ(first.state(), DataDirectoryLock::State::Held);
        // Refused although both locks belong to one process, so the detail gives this process's
        // own id.
        DataDirectoryLock second(folder.Path());
        EXPECT_EQ(second.state(), DataDirectoryLock::State::InUse);
        EXPECT_EQ(second.detail(), std::to_string(::getpid())) << "the holder is named";
    }
    DataDirectoryLock again(folder.Path());
    EXPECT_EQ(again.state(), DataDirectoryLock::State::Held);
}

TEST(DataDirectoryLock, AFolderThatIsNotThereCannotBeLocked) {
    TempFolder folder;
    // The missing folder is reported with its path in the detail.
    DataDirectoryLock lock(folder.Path() / "missing");
    EXPECT_EQ(lock.state(), DataDirectoryLock::State::Unavailable);
    EXPECT_NE(lock.detail().find("missing"), std::string::npos) << lock.detail();
}

} // namespace
} // namespace zorbel
