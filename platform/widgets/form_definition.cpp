/*
 * Turns the text of a form definition into a list of objects with their properties, both in the
 * order they are written. ParseFormDefinition cuts the text into trimmed lines and hands each to a
 * Parser, which sorts them into object lines and property lines. The helpers see only a piece of a
 * line and throw Malformed; ParseFormDefinition catches that and raises EReadError with the source
 * and line number added.
 */
#include "platform/widgets/form_definition.h"

#include <charconv>
#include <stdexcept>

#include "platform/exceptions.h"

namespace {

constexpr std::string_view kEndMarker = "[end]";
// The carriage return counts as a blank, so lines that end in CR LF read like those that end in
// LF.
constexpr std::string_view kBlanks = " \t\r";

// A line that does not follow the format; the caller adds where it is.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsIdentifier(std::string_view text) {
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !letter(text.front())) return false;
    for (char c : text) {
        if (!letter(c) && !digit(c)) return false;
    }
    return true;
}

// A property name: identifiers joined by dots ("Font.Height").
bool IsPropertyName(std::string_view text) {
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // For the last part `dot` is npos, and substr cuts the oversized count to what is left. An
        // empty part is no identifier, so "Font." and "Font..Height" are both refused.
        if (!IsIdentifier(text.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

std::string QuotedText(std::string_view text) {
    std::string result;
    // Starts past the opening quote, which Value has already seen.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (!Trimmed(text.substr(i + 1)).empty())
                throw Malformed("text after the closing quote");
            return result;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        // Steps onto the escaped character, so an escaped quote does not end the text. A backslash
        // at the very end leaves the loop and is reported as a missing closing quote.
        if (++i == text.size()) break;
        switch (text[i]) {
            case '"': result += '"'; break;
            case '\\': result += '\\'; break;
            case 'n': result += '\n'; break;
            default: throw Malformed(std::string("unknown escape \\") + text[i]);
        }
    }
    throw Malformed("the quoted text has no closing quote");
}

IdentifierSet NameSet(std::string_view text) {
    // A lone "{" fails here, so the text has at least two characters when both braces are cut off
    // below.
    if (text.back() != '}') throw Malformed("the set has no closing brace");
    const std::string_view inside = Trimmed(text.substr(1, text.size() - 2));
    IdentifierSet set;
    if (inside.empty()) return set;
    for (std::size_t start = 0;;) {
        const std::size_t comma = inside.find(',', start);
        const std::string_view name = Trimmed(inside.substr(start, comma - start));
        // An empty name is refused too, so "{a,}" and "{a,,b}" are errors, while "{}" has already
        // returned as an empty set.
        if (!IsIdentifier(name))
            throw Malformed("\"" + std::string(name) + "\" in the set is not a name");
        set.names.emplace_back(name);
        if (comma == std::string_view::npos) return set;
        start = comma + 1;
    }
}

int WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range)
        throw Malformed(std::string(text) + " is out of range");
    // from_chars stops at the first character that does not fit, so "12px" would pass as 12
    // without the comparison of `end`. A lone "-" yields an error code instead.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Malformed("\"" + std::string(text) + "\" is not a whole number");
    }
    return number;
}

PropertyValue Value(std::string_view text) {
    if (text.empty()) throw Malformed("the property has no value");
    // The first character settles the kind, and a value that fails as that kind is not tried as
    // another: "-x" is reported as a bad number.
    const char first = text.front();
    if (first == '"') return QuotedText(text);
    if (first == '{') return NameSet(text);
    if (first == '-' || (first >= '0' && first <= '9')) return WholeNumber(text);
    if (IsIdentifier(text)) return Identifier{std::string(text)};
    throw Malformed("\"" + std::string(text) + "\" is not a value");
}

ObjectDefinition Object(std::string_view line, int number) {
    // This also refuses a lone "[", so the subtraction of two below cannot wrap around.
    if (line.back() != ']') throw Malformed("an object line ends in \"]\"");
    const std::string_view inside = line.substr(1, line.size() - 2);
    const std::size_t colon = inside.find(':');
    if (colon == std::string_view::npos) throw Malformed("an object line reads [name: class]");
    const std::string_view name = Trimmed(inside.substr(0, colon));
    const std::string_view className = Trimmed(inside.substr(colon + 1));
    if (!IsIdentifier(name)) throw Malformed("\"" + std::string(name) + "\" is not a name");
    if (!IsIdentifier(className))
        throw Malformed("\"" + std::string(className) + "\" is not a class name");
    // The properties start empty; Parser adds them as the lines that follow are read.
    return {std::string(name), std::string(className), number, {}};
}

PropertyDefinition Property(std::string_view line, int number) {
    // The first colon ends the name, so later ones belong to the value, as in Caption: "a: b".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) throw Malformed("a property line reads name: value");
    const std::string_view name = Trimmed(line.substr(0, colon));
    if (!IsPropertyName(name))
        throw Malformed("\"" + std::string(name) + "\" is not a property name");
    return {std::string(name), Value(Trimmed(line.substr(colon + 1))), number};
}

class Parser {
public:
    std::vector<ObjectDefinition> objects;
    bool ended = false;

    void Line(std::string_view line, int number) {
        // Comes before the check of `ended`, so blank lines and comments may still follow the end
        // marker.
        if (line.empty() || line.front() == '#') return;
        if (ended) throw Malformed("text after " + std::string(kEndMarker));
        // Must be tested before the general bracket case: the marker also begins with "[", and
        // Object would refuse it for having no colon.
        if (line == kEndMarker) {
            ended = true;
        } else if (line.front() == '[') {
            objects.push_back(Object(line, number));
        } else if (objects.empty()) {
            throw Malformed("a property before the first object");
        } else {
            // A property belongs to the object line most recently read; objects do not nest.
            objects.back().properties.push_back(Property(line, number));
        }
    }
};

}  // namespace

std::string DefinitionLocation(std::string_view source, int line) {
    return std::string(source) + ", line " + std::to_string(line) + ": ";
}

std::vector<ObjectDefinition> ParseFormDefinition(std::string_view source, std::string_view text) {
    Parser parser;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line feed runs to the end of the text, and `start` then lands one
        // past the size, which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Counts blank and comment lines as well, so the number in a message matches the line in
        // the source.
        ++number;
        try {
            parser.Line(Trimmed(text.substr(start, end - start)), number);
        } catch (const Malformed& malformed) {
            throw EReadError(DefinitionLocation(source, number) + malformed.what());
        }
        start = end + 1;
    }
    // Tested before the check for objects, so an empty text is reported as cut short, not as
    // lacking a window.
    if (!parser.ended) {
        throw EReadError(std::string(source) + ": the definition ends before " +
                         std::string(kEndMarker) + ", so it is cut short");
    }
    if (parser.objects.empty())
        throw EReadError(std::string(source) + ": the definition holds no window");
    // The move is needed: a member of a local object is not moved from implicitly on return, and
    // the list would be copied.
    return std::move(parser.objects);
}
