/*
 * Gathers the dots of one picture in a single batch. The stars go in first and the markers after
 * them, and each marker is three discs, the widest first, so that the later ones cover the middle
 * of the earlier. Positions are counted from the top of the screen, so those of the markers are
 * flipped on the way.
 */
#include "geo_game/globe/view/globe_dots.h"

#include "geo_game/globe/view/globe_batches.h"
#include "geo_game/globe/world/country_marker.h"

#include <glm/geometric.hpp>
#include <random>

namespace orbisk {
namespace {

constexpr int STAR_COUNT = 220;
constexpr glm::vec4 WHITE{1};

glm::vec4 Faded(glm::vec4 color, float opacity)
{
    return {color.r, color.g, color.b, color.a * opacity};
}

void AddStars(Batch<DotVertex>& batch, const GlobeProjection& projection)
{
    // The same seed gives the same sky in every frame.
    std::mt19937 engine(7);
    // Uses the engine's raw numbers, which the standard fixes, because its distributions may
    // differ between libraries. The result runs from 0 to just under 1.
    const auto chance = [&engine] { return static_cast<float>(engine() % 4096) / 4096; };
    const glm::vec2 screen = projection.Camera.ScreenSize;
    const float globeRadius = projection.RadiusInPixels();
    for (int star = 0; star < STAR_COUNT; ++star) {
        // Braces evaluate from left to right, so x always gets the first number. Each star draws
        // its four numbers even if it is then left out; otherwise a moving globe would reshuffle
        // the stars after it.
        const glm::vec2 position = glm::vec2{chance(), chance()} * screen;
        // The product of two chances leans towards 0, so faint stars outnumber bright ones.
        const float brightness = chance() * chance();
        // Nothing within 1.04 globe radii of the middle, full strength from 1.25, and half of it
        // midway at 1.145.
        const float clearOfGlow =
            glm::smoothstep(1.04f, 1.25f, glm::distance(position, projection.Camera.MiddleFromTop()) / globeRadius);
        if (clearOfGlow > 0)
            AddDot(batch, position, 0.5f + brightness, Faded(WHITE, (0.25f + 0.7f * brightness) * clearOfGlow));
    }
}

void AddMarker(Batch<DotVertex>& batch, const CountryMarker& marker, const GlobePicture& picture)
{
    // The marker's country is used as an index into the picture's shapes and must be within them.
    const ShapePaint& paint = picture.shapes[marker.country];
    const glm::vec2 middle(marker.position.x, picture.projection.Camera.ScreenSize.y - marker.position.y);
    const auto addDisc = [&](float radius, glm::vec4 color) {
        AddDot(batch, middle, radius, Faded(color, marker.opacity));
    };

    float radius = marker.radius;
    if (const auto emphasis = std::ranges::find(picture.emphases, marker.country, &Emphasis::shape);
        emphasis != picture.emphases.end()) {
        // The scale counts twice: 1.2 makes the radius 1.44 times as large.
        radius *= emphasis->scale * emphasis->scale;
        addDisc(radius + emphasis->outline.LineThickness + 1, emphasis->outline.Color);
    } else {
        addDisc(radius + CountryMarker::RING, picture.backdrop.deepSea);
    }
    // The ring of a dim country is dim too.
    const float brightness = std::max({paint.fill.r, paint.fill.g, paint.fill.b});
    // The cube keeps dark fills nearly as they are: a brightness of 0.5 mixes in about 0.19 of
    // white, while from about 0.88 the ring is wholly white.
    addDisc(radius, glm::mix(paint.fill, WHITE, std::min(1.5f * brightness * brightness * brightness, 1.f)));
    // Smaller by the ring's width, so that the disc before it shows as a ring.
    addDisc(radius - CountryMarker::RING, paint.fill);
}

} // namespace

Batch<DotVertex> DotsOf(const GlobePicture& picture)
{
    Batch<DotVertex> batch;
    AddStars(batch, picture.projection);
    for (const CountryMarker& marker : picture.markers)
        AddMarker(batch, marker, picture);
    return batch;
}

} // namespace orbisk
