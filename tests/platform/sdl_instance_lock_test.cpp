// The desktop's one-board lock: where its file goes, whatever the environment holds, and
// that a second taker is told another holds it until the first lets go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backends/sdl/instance_lock.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

struct PathCase {
    const char* name;
    const char* folder;
    const char* display;
    const char* path;  // empty: no lock can be kept
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.name; }

const PathCase kPaths[] = {
    {"x_display", "/run/user/1000", ":0", "/run/user/1000/app.id@:0.lock"},
    {"remote_x_display", "/run/user/1000", "host:10.0", "/run/user/1000/app.id@host:10.0.lock"},
    {"a_display_named_by_a_path_stays_in_the_folder", "/run/user/1000", "../../tmp/x", "/run/user/1000/app.id@.._.._tmp_x.lock"},
    {"wayland_socket", "/run/user/1000", "wayland-0", "/run/user/1000/app.id@wayland-0.lock"},
    {"no_folder", "", ":0", ""},
    {"a_relative_folder", "run", ":0", ""},
    {"no_display", "/run/user/1000", "", ""},
};

class LockPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(LockPath, IsOneFileInTheRuntimeFolderPerDisplay) {
    const PathCase& c = GetParam();
    EXPECT_EQ(instanceLockPath(c.folder, "app.id", c.display), c.path);
}

INSTANTIATE_TEST_SUITE_P(Environments, LockPath, ::testing::ValuesIn(kPaths), test_support::ParamName{});

TEST(InstanceLock, IsHeldByOneTakerAtATime) {
    char folder[] = "/tmp/instance-lock-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = instanceLockPath(folder, "app.id", ":7");
    {
        LockAttempt first = lockInstance(path);
        ASSERT_EQ(first.result, LockResult::Taken);
        EXPECT_EQ(lockInstance(path).result, LockResult::HeldByAnother);
        EXPECT_EQ(lockInstance(instanceLockPath(folder, "app.id", ":8")).result, LockResult::Taken);
    }
    // The first taker's end lets a new one take it, as a program's end does.
    EXPECT_EQ(lockInstance(path).result, LockResult::Taken);
    EXPECT_EQ(lockInstance("").result, LockResult::CannotTell);
    EXPECT_EQ(lockInstance(std::string(folder) + "/missing/app.lock").result, LockResult::CannotTell);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
