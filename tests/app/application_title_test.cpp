// The application title from the program's file name.

#include <gtest/gtest.h>

#include "app/application_title.h"

namespace {

struct Title {
    const char* path;
    const char* title;
};

void PrintTo(const Title& title, std::ostream* os) { *os << '"' << title.path << '"'; }

class ApplicationTitleTest : public testing::TestWithParam<Title> {};

TEST_P(ApplicationTitleTest, IsTheNameBeforeItsFirstDotInLowerCaseAfterTheFirstCharacter) {
    EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

constexpr Title kTitles[] = {
    {"/usr/bin/kalmur", "kalmur"},
    {"/opt/KALMUR", "Kalmur"},
    {"/opt/KALMUR.V2", "Kalmur"},
    {"KALMUR.V2.EXE", "Kalmur"},
    {"/home/a.b/kalmur.exe", "kalmur"},  // dots in the directory do not count
    {"/x/kALMUR", "kalmur"},             // the first character keeps its case
    {"/x/Kalmur-2", "Kalmur-2"},
    {"/x/ΛAMBDA", "Λambda"},  // multi-byte characters stay as they are
    {"/x/.hidden", ""},
};

INSTANTIATE_TEST_SUITE_P(Titles, ApplicationTitleTest, testing::ValuesIn(kTitles));

}  // namespace
