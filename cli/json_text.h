#pragma once
// One JSON object on one line, as the commands' --json prints it: a run's
// figures for a script to read instead of the sentence a person reads.

#include <cstdint>
#include <string>

namespace delmesh {

class JsonObject {
public:
    void Text(const char* key, const std::string& value);
    void Number(const char* key, int64_t value);
    // The shortest decimal that reads back as value; null when not finite.
    void Real(const char* key, double value);
    void Bool(const char* key, bool value);
    // value is JSON already.
    void Raw(const char* key, const std::string& value);

    // "{...}\n".
    std::string Line() const { return "{" + fields + "}\n"; }

private:
    void Key(const char* key);
    std::string fields;
};

// value as a JSON string, quotes included.
std::string JsonString(const std::string& value);

}  // namespace delmesh
