// The widget layer's table of cases (widget_contract.txt) on this backend:
// each case as this backend's column says it shows.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "contract/contract_table.h"
#include "contract/observations.h"

// Found by the test's messages next to ContractCase.
void PrintTo(const ContractCase& contractCase, std::ostream* os) { *os << contractCase.name; }

namespace {

class WidgetContract : public testing::TestWithParam<ContractCase> {};

TEST_P(WidgetContract, ShowsWhatTheTableSays) {
    EXPECT_EQ(Observe(AllObservations(), GetParam().name), GetParam().expected);
}

std::string CaseName(const testing::TestParamInfo<ContractCase>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, WidgetContract,
                         testing::ValuesIn(ContractCases(KALMUR_CONTRACT_BACKEND)), CaseName);

}  // namespace
