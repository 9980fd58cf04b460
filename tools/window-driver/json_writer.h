// Answers on stdout are one JSON value per command and line, so that a test
// script reads them with json.loads whatever the windows' texts hold.
#pragma once

#include <string>
#include <string_view>

namespace driver {

std::string JsonString(std::string_view utf8);

// Writes `key: value` pairs into one object; values are JSON already.
class JsonObject {
public:
    JsonObject& Add(std::string_view key, const std::string& json);
    JsonObject& AddText(std::string_view key, std::string_view utf8);
    JsonObject& AddNumber(std::string_view key, long long number);
    JsonObject& AddBool(std::string_view key, bool value);
    std::string Close() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

std::string JsonArray(const std::string* begin, const std::string* end);

}  // namespace driver
