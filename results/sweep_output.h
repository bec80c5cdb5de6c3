#pragma once
// The sweep-line triangulation's result as files, read from the finished
// sweep state (between TriangulateSweep and ReleaseSweep); nothing in it
// changes.

#include <string>

#include "sweep/sweep_triangulation.h"

// The triangulation file layout ("Output.trn"): the points in sorted order
// with their input index, then each triangle's three vertex positions in
// stored (clockwise) order. An empty or released state writes two zero
// counts. Returns 1, or 0 with *error naming the file and what went wrong;
// a failed write leaves no partial file under the name.
int WriteTriangulation(const SweepTriangulation& sweep, const std::string& path, std::string* error = nullptr);

// Lists every triangle record with its neighbours, for inspection:
//   "r. i:%ld j:%ld k:%ld ij:%ld jk:%ld ki:%ld BTF:%d\n"
// The neighbours are printed by edge name, jk before ki.
int DumpTriangles(const SweepTriangulation& sweep, const std::string& path = "TRIANGLES.TXT",
                  std::string* error = nullptr);
