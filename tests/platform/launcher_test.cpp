// Starting an outside program: it runs without the caller waiting, and a missing or
// unrunnable program is reported as such.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "platform/base/launcher.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;

TEST(Launcher, StartsAProgramWithoutWaitingForIt)
{
    TempFolder folder;
    {
        std::ofstream script("Автор.exe");
        script << "#!/bin/sh\nsleep 0.2\ntouch started\n";
    }
    ::chmod("Автор.exe", 0755);
    EXPECT_TRUE(startDetached(folder.path() / "Автор.exe"));
    EXPECT_FALSE(std::filesystem::exists("started"));  // it did not wait
    for (int i = 0; i < 100 && !std::filesystem::exists("started"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists("started"));
}

TEST(Launcher, RefusesWhatCannotBeRun)
{
    TempFolder folder;
    EXPECT_FALSE(startDetached(folder.path() / "Автор.exe"));
    std::ofstream("plain.exe") << "MZ not for this system";
    ::chmod("plain.exe", 0644);
    EXPECT_FALSE(startDetached(folder.path() / "plain.exe"));
    std::ofstream("garbage.exe") << "MZ not for this system";
    ::chmod("garbage.exe", 0755);
    EXPECT_FALSE(startDetached(folder.path() / "garbage.exe"));
}

TEST(Launcher, NamesNoShell)
{
    // A name full of shell syntax is a file name and nothing else.
    TempFolder folder;
    EXPECT_FALSE(startDetached(folder.path() / "x; touch pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace zorgant
