// The installer's drive and directory lists: mounted file systems as drives, and a
// directory shown under its parents with its subdirectories.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/file_systems.h"
#include "platform/base/game_error.h"
#include "platform/forms/form.h"
#include "platform/forms/application.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The table mixes disks, kernel file systems, a repeated /home line and an escaped space; the
// expected list keeps /tmp but not /run or its child, lists /home once and turns \040 into a
// space, and a missing table gives an empty list.
TEST(Drives, AreTheMountedFileSystemsAPlayerCouldInstallOnto)
{
    TempFolder folder;
    std::ofstream("mounts") << "sysfs /sys sysfs rw 0 0\n"
                               "proc /proc proc rw 0 0\n"
                               "/dev/sda1 / ext4 rw 0 0\n"
                               "tmpfs /run tmpfs rw 0 0\n"
                               "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                               "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                               "/dev/sda2 /home ext4 rw 0 0\n"
                               "/dev/sdb1 /media/my\\040disk vfat rw 0 0\n"
                               "/dev/sda2 /home ext4 rw 0 0\n"
                               "tmpfs /tmp tmpfs rw 0 0\n";
    const std::vector<fs::path> expected{"/", "/home", "/media/my disk", "/tmp"};
    EXPECT_EQ(mountedFileSystems("mounts"), expected);
    EXPECT_TRUE(mountedFileSystems("no such table").empty());
}

TEST(Drives, APathLiesOnTheLongestMountPointThatHoldsIt)
{
    const std::vector<fs::path> drives{"/", "/home", "/media/my disk", "/home/user/games"};
    // /homeless shares its first letters with /home but not a path component, so it lies on /; a
    // path equal to a mount point lies on that point, and a path under no listed point gives an
    // empty path.
    const std::pair<fs::path, fs::path> cases[] = {
        {"/usr/games", "/"},
        {"/home", "/home"},
        {"/home/user", "/home"},
        {"/homeless", "/"},
        {"/home/user/games/Зоргант", "/home/user/games"},
        {"/media/my disk/x", "/media/my disk"},
    };
    for (const auto& [path, drive] : cases) EXPECT_EQ(driveOf(path, drives), drive) << path;
    EXPECT_EQ(driveOf("/x", {"/home"}), fs::path());
}

// A bare form holding only a directory list, so the list is tested without the installer.
struct ListForm : forms::Form {
    using Form::Form;
    forms::DirListBox Dir1{*this, "Dir1"};
};

TEST(DirectoryList, ShowsTheParentsAndTheSubdirectoriesAndOpensThem)
{
    TempFolder folder;
    // b is created before a and a file sits beside them, so the expected order a, b and the
    // absence of file.txt and deep come from the list itself.
    for (const char* d : {"games/b", "games/a", "games/a/deep"}) fs::create_directories(d);
    std::ofstream("games/file.txt") << "not a directory";
    forms::Application app;
    ListForm form(app, "Form1");
    int changes = 0;
    form.Dir1.onChange = [&changes] { ++changes; };
    const fs::path games = folder.path() / "games";
    form.Dir1.setPath(games);
    const auto& entries = form.Dir1.entries();
    const int open = form.Dir1.openEntries();
    // Entries are the parents from / down to games, then its direct subdirectories sorted by name;
    // openEntries counts the first part, so games sits at open - 1 and listIndex points there.
    ASSERT_EQ(static_cast<int>(entries.size()), open + 2);
    EXPECT_EQ(entries.front(), "/");
    EXPECT_EQ(entries[static_cast<std::size_t>(open - 1)], games);
    EXPECT_EQ(entries[static_cast<std::size_t>(open)], games / "a");
    EXPECT_EQ(entries[static_cast<std::size_t>(open + 1)], games / "b");
    EXPECT_EQ(form.Dir1.listIndex, open - 1);
    EXPECT_EQ(changes, 1);
    // A trailing slash names the same directory, so onChange is not called again.
    form.Dir1.setPath(games.string() + "/");
    EXPECT_EQ(changes, 1) << "the same directory is no change";
    form.Dir1.open(open);
    EXPECT_EQ(form.Dir1.path(), games / "a");
    EXPECT_EQ(changes, 2);
    // Index open - 2 is the entry above games, which is its parent.
    form.Dir1.open(open - 2);  // the parent of "games"
    EXPECT_EQ(form.Dir1.path(), folder.path());
    EXPECT_THROW(form.Dir1.setPath(folder.path() / "missing"), GameError);
    EXPECT_EQ(form.Dir1.path(), folder.path()) << "a directory that cannot be read leaves the list as it was";
    EXPECT_THROW(form.Dir1.open(99), GameError);
}

}  // namespace
}  // namespace zorgant
