#pragma once
// The widget layer's table of cases (widget_contract.txt, compiled into
// each runner): what one backend is to show in each case.

#include <string>
#include <string_view>
#include <vector>

struct ContractCase {
    std::string name;
    std::string expected;  // what the backend shows
};

// The cases of the backend named `backend` (a column of the table: win32,
// qt or page), in the table's order, without those it has no part in.
// A malformed table raises std::runtime_error naming its line.
std::vector<ContractCase> ContractCases(std::string_view backend);
