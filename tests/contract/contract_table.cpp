/*
 * Turns the embedded table text into the cases of one backend. Each line is split at its bars into
 * trimmed cells; the header line says which column is whose, and each case row after it is read by
 * that column. The header must therefore come before the first case, since a row met while no
 * columns are known raises the error.
 */
#include "contract/contract_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

// The table's text, embedded by the build (contract_table_text.cpp.in).
extern const char* const kContractTable;

namespace {

constexpr std::string_view kNotApplicable = "-";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    // A bar that ends the line adds no empty cell: "a|b|" gives two cells.
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trimmed(cell));
    return cells;
}

bool IsComment(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

// The header is the comment line "# case | backend | ...".
bool IsHeader(const std::string& line) { return line.rfind("# case |", 0) == 0; }

}  // namespace

std::vector<ContractCase> ContractCases(std::string_view backend) {
    std::istringstream table(kContractTable);
    std::vector<std::string> columns;
    std::vector<ContractCase> cases;
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        ++number;
        // The header also counts as a comment, so its columns are taken before the skip below.
        // Dropping the '#' makes "# case | qt" the cells "case" and "qt".
        if (IsHeader(line)) columns = Cells(line.substr(1));
        if (IsComment(line)) continue;
        const std::vector<std::string> cells = Cells(line);
        const auto column = std::find(columns.begin(), columns.end(), backend);
        if (column == columns.end() || cells.size() != columns.size()) {
            throw std::runtime_error("widget_contract.txt line " + std::to_string(number) +
                                     ": not a case of the header's columns");
        }
        const std::string& expected = cells[static_cast<std::size_t>(column - columns.begin())];
        if (expected != kNotApplicable) cases.push_back({cells.front(), expected});
    }
    return cases;
}
