#include "geo_game/globe/motion/continent_view.h"

namespace orbisk {
namespace {

ContinentView Bounded(GlobeState state, float south, float north, float west, float east)
{
    constexpr float CLOSEST = 1.5f;
    constexpr float FARTHEST = 48;
    return {state, {true, true, {south, west, CLOSEST}, {north, east, FARTHEST}}};
}

} // namespace

ContinentView ContinentView::Of(ContinentType continent)
{
    switch (continent) {
    case ContinentType::Europe:
        // North enough that Iceland and the North Cape stand clear of the question at the top of the screen.
        return Bounded({57, 12, 17}, 32, 75, 335, 110);
    case ContinentType::Asia:
        return Bounded({30, 86, 32}, -12, 58, 25, 150);
    case ContinentType::Africa:
        return Bounded({4, 17, 30}, -36, 38, 332, 62);
    case ContinentType::NorthAmerica:
        return Bounded({42, 265, 29}, 5, 75, 190, 320);
    case ContinentType::SouthAmerica:
        return Bounded({-19, 300, 28}, -56, 13, 275, 328);
    case ContinentType::Australia:
        return Bounded({-15, 162, 29}, -48, 15, 110, 210);
    default:
        return {{28, 22, 47}, GlobeStateLimit::Default};
    }
}

} // namespace orbisk
