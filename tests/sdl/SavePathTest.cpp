/*
 * Checks where the default save path lands for several settings of XDG_DATA_HOME, and that its
 * folder gets created. The environment and the working directory belong to the whole process, so
 * the test points them at a throwaway home, asks for the path once and puts them back before
 * checking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/sdl/SavePath.h"

namespace fs = std::filesystem;

namespace {
struct DataHome {
    const char* name;
    std::optional<std::string> xdg;  // XDG_DATA_HOME as the environment gives it; nullopt: not set
    const char* under;               // where the save goes, below the test's home folder
};

class SavePlace : public testing::TestWithParam<DataHome> {};
}  // namespace

TEST_P(SavePlace, FollowsTheBaseDirectoryRules) {
    const DataHome& c = GetParam();
    // The process id and the case's name keep cases that run side by side out of each other's
    // folders.
    const fs::path home = fs::temp_directory_path() / ("plovrin-home-" + std::to_string(::getpid()) + "-" + c.name);
    fs::remove_all(home);
    fs::create_directories(home / "elsewhere");
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const fs::path oldCwd = fs::current_path();
    setenv("HOME", home.c_str(), 1);
    // A leading HOME stands for the test's home folder, which is not known when the cases are
    // listed: "HOME/data" becomes the absolute path of data inside it.
    if (c.xdg)
        setenv("XDG_DATA_HOME", (c.xdg->rfind("HOME", 0) == 0 ? home.string() + c.xdg->substr(4) : *c.xdg).c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    fs::current_path(home / "elsewhere");  // a relative folder would land here

    const std::string path = plat::defaultStorePath();

    fs::current_path(oldCwd);
    setenv("HOME", oldHome.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, (home / c.under / "Plovrin/Plovrin/plovrin.db").string());
    EXPECT_TRUE(fs::is_directory(home / c.under / "Plovrin/Plovrin")) << "the folder is made";
    fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(DataHomes, SavePlace,
                         testing::Values(DataHome{"Unset", std::nullopt, ".local/share"},
                                         DataHome{"Absolute", std::string("HOME/data"), "data"},
                                         DataHome{"Empty", std::string(""), ".local/share"},
                                         DataHome{"Relative", std::string("data"), ".local/share"}),
                         [](const auto& info) { return std::string(info.param.name); });
