#include "calc/exponential_distribution.h"
#include "calc/number_text.h"

std::string FormatResultLine(double probability) {
    return "P(x<X)=" + NumberText(probability) + "\n";
}
