#pragma once
// Progress of long work on stderr, shown only when stderr is a terminal so
// that logs and pipes stay clean.

#include <cstdint>
#include <string>

namespace delmesh {

class Progress {
public:
    Progress(std::string label, int64_t total);
    ~Progress();
    void Update(int64_t done);

private:
    std::string label;
    int64_t total;
    int lastPercent = -1;
    bool shown;
};

}  // namespace delmesh
