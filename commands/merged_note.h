#pragma once
// What a result's summary says of the points it merged as copies: nothing
// when it merged none, so that a result from distinct points reads as it
// always did.

#include <string>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// A tolerance as people read it: three digits.
std::string ToleranceText(double tolerance);

// "; 2080 points merged as copies within 1e-15", or, when every point fell
// onto one, "; all 50 points merged as copies of one within 1e-15: no
// triangle"; "; 3 points merged as exact copies" where the rule is exact
// equality (copy tolerance 0); empty when none was merged.
std::string MergedNote(const MeshView& mesh);

}  // namespace delmesh
