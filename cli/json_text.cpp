/*
 * Builds a flat JSON object as text. Each value method first calls Key, which adds the separator
 * and the quoted name, then appends its value to the shared string. Members appear in call order,
 * and a repeated key is written twice.
 */
#include <delmesh/cli/json_text.h>

#include <charconv>
#include <cmath>

namespace delmesh {

std::string JsonString(const std::string& value)
{
    std::string out = "\"";
    for (char c : value) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below.
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (b < 0x20 || b == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;  // file names are bytes; UTF-8 passes as it is
        }
    }
    return out + "\"";
}

void JsonObject::Key(const char* key)
{
    if (!fields.empty()) fields += ", ";
    fields += JsonString(key) + ": ";
}

void JsonObject::Text(const char* key, const std::string& value)
{
    Key(key);
    fields += JsonString(value);
}

void JsonObject::Number(const char* key, int64_t value)
{
    Key(key);
    fields += std::to_string(value);
}

void JsonObject::Real(const char* key, double value)
{
    Key(key);
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) {
        fields += "null";
        return;
    }
    char text[32];
    // to_chars writes no terminating NUL, so the end pointer bounds the append.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    fields.append(text, end);
}

void JsonObject::Bool(const char* key, bool value)
{
    Key(key);
    fields += value ? "true" : "false";
}

void JsonObject::Raw(const char* key, const std::string& value)
{
    Key(key);
    fields += value;
}

}  // namespace delmesh
