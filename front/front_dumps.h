#pragma once
// Hand-inspection dumps of the front and the lower chain, written to files
// with fixed names in the current directory. Each returns false (with the
// reason in *error when given) when its file cannot be written.

#include <string>

#include "front/lower_chain.h"
#include "front/simple_skip_list.h"

bool DumpBucketEntries(const SimpleSkipList& front, std::string* error = nullptr);  // "SkipEntries.txt"
bool DumpFront(const SimpleSkipList& front, std::string* error = nullptr);          // "AFLow.txt"
bool DumpLowerChain(const LowerChain& chain, std::string* error = nullptr);         // "DCL.txt"
