/*
 * Wraps NumberText's rendering of the probability in its label and newline.
 */
#include "calc/exponential_distribution.h"
#include "calc/number_text.h"

std::string FormatResultLine(double probability) {
    std::string line = "P(x<X)=";
    line += NumberText(probability);
    line += '\n';
    return line;
}
