/*
 * Builds JSON text by appending to strings. JsonString quotes and escapes, JsonObject gathers its
 * members through chained calls until Close adds the braces, and JsonArray joins a range of items.
 * Keys and AddText values are escaped here; Add and JsonArray take their values as JSON already,
 * so raw text handed to them would spoil the answer.
 */
#include "json_writer.h"

#include <cstdio>

namespace driver {

std::string JsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default:
                if (byte < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                    json += escaped;
                } else {
                    json += c;  // UTF-8 passes through: JSON text is UTF-8
                }
        }
    }
    return json + "\"";
}

JsonObject& JsonObject::Add(std::string_view key, const std::string& json) {
    // Empty members_ means that this is the first pair, which takes no separator. Keys are not
    // compared, so one added twice appears twice.
    if (!members_.empty()) members_ += ", ";
    members_ += JsonString(key) + ": " + json;
    return *this;
}

JsonObject& JsonObject::AddText(std::string_view key, std::string_view utf8) {
    return Add(key, JsonString(utf8));
}

JsonObject& JsonObject::AddNumber(std::string_view key, long long number) {
    return Add(key, std::to_string(number));
}

JsonObject& JsonObject::AddBool(std::string_view key, bool value) {
    return Add(key, value ? "true" : "false");
}

std::string JsonArray(const std::string* begin, const std::string* end) {
    std::string json = "[";
    for (const std::string* item = begin; item != end; ++item) {
        if (item != begin) json += ", ";
        json += *item;
    }
    return json + "]";
}

}  // namespace driver
