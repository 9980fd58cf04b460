#include "platform/module_file.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleFile, NamesThisProgramWithItsWholePath) {
    const std::string path = GetModuleFileNameA();
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(FileNameWithoutDirectory(path), "platform_core_tests");
}

TEST(ModuleFile, FileNameIsThePartAfterTheLastSlash) {
    EXPECT_EQ(FileNameWithoutDirectory("/usr/bin/kalmur"), "kalmur");
    EXPECT_EQ(FileNameWithoutDirectory("KALMUR.V2"), "KALMUR.V2");
    EXPECT_EQ(FileNameWithoutDirectory("/opt/a:b/c:d.exe"), "c:d.exe");
    EXPECT_EQ(FileNameWithoutDirectory("/dir/"), "");
}

}  // namespace
