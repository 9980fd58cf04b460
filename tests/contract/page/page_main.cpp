// The widget layer's table of cases in the page: each case's line on the
// standard output, "ok" or "differs", then the end, which the page keeps
// (index.html); tests/web/cases/contract.mjs opens the page in each
// browser and reads them.

#include <cstdio>

#include "contract/contract_table.h"
#include "contract/observations.h"

int main() {
    const Observations observations = AllObservations();
    for (const ContractCase& contractCase : ContractCases("page")) {
        const std::string seen = Observe(observations, contractCase.name);
        std::printf("%s | %s | %s\n", seen == contractCase.expected ? "ok" : "differs",
                    contractCase.name.c_str(), seen.c_str());
    }
    std::printf("contract: end\n");
    return 0;
}
