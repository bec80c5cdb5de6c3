#pragma once
// Hand-inspection dumps of the front and the lower chain: the texts of the
// files "SkipEntries.txt", "AFLow.txt" and "DCL.txt", which the program
// writes where it is asked to.

#include <string>

#include <delmesh/sweep/front/lower_chain.h>
#include <delmesh/sweep/front/bucketed_front.h>

namespace delmesh {

std::string BucketEntriesText(const BucketedFront& front);
std::string FrontText(const BucketedFront& front);
std::string LowerChainText(const LowerChain& chain);

}  // namespace delmesh
