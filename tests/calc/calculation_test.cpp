// The whole calculation as "EXCUTE" runs it: both texts converted, the
// probability computed, the result line formatted.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "platform/exceptions.h"
#include "support/recording_presenter.h"

namespace {

// The entry pairs that this suite, the desktop's end-to-end suite and the
// page's suite share (tests/data/entry_pairs.tsv), compiled in so that the
// suite reads them alike under qemu, node and Wine.
constexpr std::string_view kEntryPairsFile =
#include "entry_pairs.inc"
    ;

constexpr std::string_view kHeader = "λ\tX\tbox\tresult line\twhy";

// One line of the file, its fields between tabs: λ text, X text, the text
// of the box shown (empty for none), the result line after it (empty when
// the label keeps its line), why the case is there.
using Fields = std::vector<std::string>;

Fields Split(std::string_view line) {
    Fields fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;
         line.remove_prefix(tab + 1)) {
        fields.emplace_back(line.substr(0, tab));
    }
    fields.emplace_back(line);
    return fields;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    if (!text.empty()) lines.push_back(text);
    return lines;
}

// Every line after the header but the blank ones, which group the cases.
std::vector<Fields> EntryPairs() {
    std::vector<Fields> pairs;
    const std::vector<std::string_view> lines = Lines(kEntryPairsFile);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty()) pairs.push_back(Split(lines[i]));
    }
    return pairs;
}

struct Outcome {
    std::vector<std::string> boxes;
    std::string line;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& outcome) {
    for (const std::string& box : outcome.boxes) os << "box \"" << box << "\", ";
    return os << "line \"" << outcome.line << '"';
}

// What the user meets: the boxes shown, in order, then the result line.
Outcome Calculate(const std::string& lambdaText, const std::string& xText) {
    RecordingPresenter notices;
    Outcome outcome;
    std::string faultBox;
    try {
        const double lambda = ParseReal(lambdaText);
        const double x = ParseReal(xText);
        outcome.line = FormatResultLine(ExponentialCdf(lambda, x));
        EXPECT_EQ(outcome.line.back(), '\n');
        outcome.line.pop_back();
    } catch (const EMathError& fault) {
        // Every fault's message ends in a multi-byte character, so the error
        // box shows it with a period (the rule is the error box's own).
        faultBox = fault.Message() + ".";
    }
    for (const MessageBoxRequest& notice : notices.Boxes()) outcome.boxes.push_back(notice.text);
    if (!faultBox.empty()) outcome.boxes.push_back(faultBox);
    return outcome;
}

Outcome Expected(const Fields& pair) {
    Outcome outcome{{}, pair[3]};
    if (!pair[2].empty()) outcome.boxes.push_back(pair[2]);
    return outcome;
}

TEST(EntryPairsFile, StartsWithTheColumnsItsReadersTake) {
    ASSERT_FALSE(Lines(kEntryPairsFile).empty());
    EXPECT_EQ(Lines(kEntryPairsFile)[0], kHeader);
}

class Calculation : public testing::TestWithParam<Fields> {};

TEST_P(Calculation, GivesTheBoxesAndResultLineOfTheFile) {
    const Fields& pair = GetParam();
    ASSERT_EQ(pair.size(), 5u) << "a line of the entry pairs without its five fields";
    SCOPED_TRACE("lambda \"" + pair[0] + "\", X \"" + pair[1] + "\": " + pair[4]);
    EXPECT_EQ(Calculate(pair[0], pair[1]), Expected(pair));
}

INSTANTIATE_TEST_SUITE_P(EntryPairs, Calculation, testing::ValuesIn(EntryPairs()));

TEST(Calculation, SameFaultTwiceLeavesNothingBehind) {
    EXPECT_THROW(ExponentialCdf(ParseReal("0"), ParseReal("1")), EZeroDivide);
    EXPECT_THROW(ExponentialCdf(ParseReal("0"), ParseReal("1")), EZeroDivide);
    EXPECT_EQ(FormatResultLine(ExponentialCdf(2, 1)), "P(x<X)=0.393469\n");
}

}  // namespace
