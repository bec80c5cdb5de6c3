#pragma once
// The vertex lines of Triangle's formats, shared by the ".node" reader and
// the ".poly" reader (whose vertices are a ".node" section): the header
// "vertices 2 attributes markers" and each vertex's line, judged alike.

#include <cstdint>
#include <string>

#include <delmesh/io/text_scanner.h>

namespace delmesh {

// A whole integer token; false when the next token is none (*overflow: one
// too large for 64 bits), and the scanner then stands at the token again so
// the message quotes it, not what follows it.
bool WholeNumber(TextScanner& in, long long& value, bool* overflow = nullptr);

// A number token, ending at white space or the end of the line.
inline bool Number(TextScanner& in, double& value) { return in.Real(value) && in.AtTokenEnd(); }

struct NodeHeader {
    long long vertices = 0;
    long long dimension = 2;
    long long attributes = 0;
    long long markers = 0;
};

// Empty when the header is sound, else what is wrong with it.
std::string ReadNodeHeader(TextScanner& in, NodeHeader& header);

struct NodeRow {
    double x = 0;
    double y = 0;
    double height = 0;  // the first attribute, when there is one
    long long marker = 0;
};

// The line of the vertex that follows n read so far; first is the number
// the first vertex gave (0 or 1), set at n = 0. Empty when the line is
// sound, else what is wrong with it.
std::string ReadNodeRow(TextScanner& in, const NodeHeader& header, int32_t n, long long& first, NodeRow& row);

}  // namespace delmesh
