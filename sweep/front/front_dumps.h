#pragma once
// Hand-inspection dumps of the front and the lower chain, written to files
// with fixed names in the current directory. Each returns false (with the
// reason in *error when given) when its file cannot be written.

#include <string>

#include <delmesh/sweep/front/lower_chain.h>
#include <delmesh/sweep/front/bucketed_front.h>

namespace delmesh {

// Each writes its file in folder ("" is the current directory).
bool DumpBucketEntries(const BucketedFront& front, std::string* error = nullptr,
                       const std::string& folder = "");  // "SkipEntries.txt"
bool DumpFront(const BucketedFront& front, std::string* error = nullptr,
               const std::string& folder = "");  // "AFLow.txt"
bool DumpLowerChain(const LowerChain& chain, std::string* error = nullptr,
                    const std::string& folder = "");  // "DCL.txt"

// name inside folder; folder "" leaves name as it is.
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace delmesh
