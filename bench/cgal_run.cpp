// The peer: CGAL's 2D Delaunay triangulation with exact predicates on double
// coordinates, the choice a user would otherwise make.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <optional>
#include <vector>

#include "bench/triangulation_runs.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;

class CgalRun : public TriangulationRun {
public:
    void Prepare(const PointSet& p) override
    {
        input.clear();
        input.reserve(static_cast<size_t>(p.count));
        for (int32_t i = 0; i < p.count; ++i) input.emplace_back(p.xs[i], p.ys[i]);
    }
    // The range insertion sorts the points along a space-filling curve
    // first; that sort is part of what a user of it pays.
    void Run() override
    {
        triangulation.emplace();
        triangulation->insert(input.begin(), input.end());
    }
    int64_t TriangleCount() const override
    {
        return triangulation ? static_cast<int64_t>(triangulation->number_of_faces()) : 0;
    }
    void Release() override
    {
        triangulation.reset();
        std::vector<Kernel::Point_2>().swap(input);
    }

private:
    std::vector<Kernel::Point_2> input;
    std::optional<Delaunay> triangulation;
};

}  // namespace

std::unique_ptr<TriangulationRun> MakeCgalRun() { return std::make_unique<CgalRun>(); }
