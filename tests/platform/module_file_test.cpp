#include "platform/module_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Set when this program runs a copy of itself from a long path.
constexpr const char* kExpectedPathVariable = "KALMUR_EXPECTED_MODULE_PATH";

TEST(ModuleFile, NamesThisProgramWithItsWholePath) {
    const std::string path = GetModuleFileNameA();
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(FileNameWithoutDirectory(path), "platform_core_tests");
    if (const char* expected = std::getenv(kExpectedPathVariable)) {
        EXPECT_EQ(path, expected);
    }
}

TEST(ModuleFile, AnyLengthOfPathIsReportedWhole) {
    if (std::getenv(kExpectedPathVariable)) GTEST_SKIP() << "already the copy";
    namespace fs = std::filesystem;
    const fs::path directory =
        fs::path(testing::TempDir()) / std::string(200, 'd') / std::string(200, 'e');
    fs::create_directories(directory);
    const fs::path copy = directory / "platform_core_tests";
    fs::copy_file(GetModuleFileNameA(), copy, fs::copy_options::overwrite_existing);
    const std::string command = std::string(kExpectedPathVariable) + "='" + copy.string() +
        "' '" + copy.string() + "' --gtest_filter=ModuleFile.NamesThisProgramWithItsWholePath"
        " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    fs::remove_all(directory.parent_path());
}

TEST(ModuleFile, FileNameIsThePartAfterTheLastSlash) {
    EXPECT_EQ(FileNameWithoutDirectory("/usr/bin/kalmur"), "kalmur");
    EXPECT_EQ(FileNameWithoutDirectory("KALMUR.V2"), "KALMUR.V2");
    EXPECT_EQ(FileNameWithoutDirectory("/opt/a:b/c:d.exe"), "c:d.exe");
    EXPECT_EQ(FileNameWithoutDirectory("/dir/"), "");
}

}  // namespace
