// A pick, markers and near misses included, against a test of every triangle.

#include "bench/support/figures.h"
#include "geo_game/globe/globe_model.h"

using namespace orbisk;

namespace {

// Does not stop at the first hit, so the cost is that of the whole level wherever the place lies.
int TrianglesOver(const DetailLevel& level, glm::vec3 place)
{
    int count = 0;
    for (const LandPatch& patch : level.patches) {
        for (const LandPatch::Triangle& triangle : patch.triangles)
            count += LandIndex::Covers(patch, triangle, place);
    }
    return count;
}

} // namespace

int main()
{
    const Runtime runtime;
    GlobeModel globe(WorldData::Load());
    const GlobeProjection projection = globe.Controller().Projection();

    std::vector<glm::vec2> points;
    // Both ends are included: 11 columns by 11 rows, 121 points centred on (640, 360).
    for (float x = 440; x <= 840; x += 40) {
        for (float y = 160; y <= 560; y += 40)
            points.emplace_back(x, y);
    }

    const double picking = bench::TimeOf([&] {
        for (const glm::vec2 point : points)
            benchmark::DoNotOptimize(globe.CountryAt(point));
    });
    const double everyTriangle = bench::TimeOf(
        [&] {
            // The grid has to stay on the globe, since the place is unwrapped here without a
            // check.
            for (const glm::vec2 point : points)
                benchmark::DoNotOptimize(
                    TrianglesOver(globe.World().levels.front(), projection.ToPlace(point).value()));
        },
        3);
    // 30 ms for the triangles against 1 ms for the picks gives 30.
    bench::ReportAtLeast("globe_pick_speedup", everyTriangle / picking, 20);
}
