// Arbitrary bytes read as Triangle's ".poly": loaded sound or refused with
// the record as it was (pslg_fuzz_support.h says what sound is).

#include <delmesh/io/pslg_file.h>

#include "pslg_fuzz_support.h"

using namespace delmesh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = PslgInputPath("poly file", data, size);
    Pslg p = PslgLoadedBefore();
    std::string error;
    const bool ok = ReadPolyFile(p, path, &error);
    JudgePslgRead("poly file", path, ok, error, p);
    return 0;
}
