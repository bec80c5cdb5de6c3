#pragma once
// The files a planar straight-line graph is read from: Triangle's ".poly"
// and GeoJSON. Each reader fills a Pslg only when the whole file is sound,
// so a refused file leaves the record as it was; on failure *error (when
// given) holds one line naming the file, where (the line, or the JSON path)
// and what is wrong.

#include <string>

#include <delmesh/pslg/pslg.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

// Triangle's ".poly": a ".node" section of vertices (or a count of 0 and the
// vertices in the ".node" file of the same name), then "segments markers"
// and per segment its number, its two vertices and its marker; then the
// number of holes and per hole its number, x and y; then, optionally, the
// number of regions and per region its number, x, y, attribute and largest
// area. Vertices are numbered from 0 or 1 and segments name them so;
// segments, holes and regions are numbered consecutively from 0 or 1. A
// segment naming a vertex that does not exist or joining two vertices at
// one place is refused. '#' starts a comment. With progress, the lines read
// are reported and a stop throws WorkCancelled with the record as it was.
bool ReadPolyFile(Pslg& pslg, const std::string& path, std::string* error = nullptr, WorkProgress* progress = nullptr);

// GeoJSON: a FeatureCollection, a Feature or a bare geometry. Point and
// MultiPoint give vertices; LineString and MultiLineString, segments between
// their consecutive positions; Polygon and MultiPolygon, each ring as
// segments bounding the domain, every inner ring a hole whose point is found
// exactly inside it (and outside the rings within it); GeometryCollection,
// its geometries. A third coordinate is the height, given by every position
// or by none. Positions at one place are one vertex (the height of the first
// stays). Refusals name the JSON path ("features[3].geometry.coordinates[0]"):
// a ring that is not closed, a coordinate that is not a number, an unknown
// geometry type, a segment of no length. The domain is then the one
// Triangle's -p carves: a region ringed by polygons but inside none of them
// (a courtyard closed in by buildings) stays in it, having no hole point.
bool ReadGeoJsonFile(Pslg& pslg, const std::string& path, std::string* error = nullptr);

// Writes the graph as a ".poly" that ReadPolyFile reads back: vertices
// inline and numbered from 1, coordinates, heights and areas with six
// decimals as the point files have them, segments with their markers.
// Returns true, or false with *error naming the file and the fault; the
// file appears under its name only when complete.
bool WritePolyFile(const std::string& path, const Pslg& pslg, std::string* error = nullptr,
                   WorkProgress* progress = nullptr);

// The ".node" file a ".poly" of no vertices takes its vertices from: the
// same name with ".node" for its extension.
std::string NodeFileBeside(const std::string& polyPath);

}  // namespace delmesh
