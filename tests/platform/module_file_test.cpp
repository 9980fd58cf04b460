#include "platform/module_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/program_file.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;

// Set when this program runs a copy of itself from a long path.
constexpr const char* kExpectedPathVariable = "KALMUR_EXPECTED_MODULE_PATH";

TEST(ModuleFile, NamesThisProgramWithItsWholePath) {
    const std::string path = GetModuleFileNameA();
    EXPECT_TRUE(fs::path(path).is_absolute()) << path;
    EXPECT_EQ(FileNameWithoutDirectory(path),
              "platform_core_tests" + std::string(kExecutableSuffix));
    if (const char* expected = std::getenv(kExpectedPathVariable)) {
        EXPECT_EQ(path, expected);
    }
}

// Longer than the first buffer each system's lookup tries. Windows (and
// Wine) start no program from a path of MAX_PATH (260) or more unless the
// system allows long paths, so the copy there stays below that.
#ifdef _WIN32
constexpr std::size_t kDirectoryNameLength = 90;
#else
constexpr std::size_t kDirectoryNameLength = 150;
#endif

TEST(ModuleFile, AnyLengthOfPathIsReportedWhole) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a WebAssembly program starts no other program";
#endif
    if (std::getenv(kExpectedPathVariable)) GTEST_SKIP() << "already the copy";
    const fs::path directory = fs::path(testing::TempDir()) /
                               std::string(kDirectoryNameLength, 'd') /
                               std::string(kDirectoryNameLength, 'e');
    fs::create_directories(directory);
    const fs::path copy = directory / fs::path(FileNameWithoutDirectory(GetModuleFileNameA()));
    fs::copy_file(fs::path(GetModuleFileNameA()), copy, fs::copy_options::overwrite_existing);
    const std::string copyPath = copy.string();
    ASSERT_GT(copyPath.size(), 200u);
    EXPECT_EQ(RunProgram(copyPath, "--gtest_filter=ModuleFile.NamesThisProgramWithItsWholePath",
                         kExpectedPathVariable, copyPath),
              0);
    fs::remove_all(directory.parent_path());
}

struct FileNameCase {
    const char* path;
    const char* fileName;
};

#ifdef _WIN32
// After the last backslash, else after the drive's colon.
constexpr FileNameCase kFileNames[] = {
    {"C:\\Program Files\\Kalmur\\KALMUR.EXE", "KALMUR.EXE"},
    {"C:KALMUR.V2.EXE", "KALMUR.V2.EXE"},
    {"KALMUR.V2", "KALMUR.V2"},
    {"C:\\a:b\\c.exe", "c.exe"},
    {"\\\\server\\share\\kalmur.exe", "kalmur.exe"},
    {"C:\\dir\\", ""},
};
#else
constexpr FileNameCase kFileNames[] = {
    {"/usr/bin/kalmur", "kalmur"},
    {"KALMUR.V2", "KALMUR.V2"},
    {"/opt/a:b/c:d.exe", "c:d.exe"},
    {"/dir/", ""},
};
#endif

TEST(ModuleFile, FileNameIsThePartAfterTheLastDirectory) {
    for (const FileNameCase& c : kFileNames) {
        EXPECT_EQ(FileNameWithoutDirectory(c.path), c.fileName) << c.path;
    }
}

}  // namespace
