/*
 * Gathers from the model what one frame shows, with shapes numbered by their place in the list:
 * countries first, then neutral land.
 */
#include "geo_game/globe/view/globe_picture.h"

#include "geo_game/globe/globe_model.h"

#include <algorithm>

namespace orbisk {

GlobePicture GlobePicture::Of(const GlobeModel& model, const GlobeBackdrop& backdrop, const GlobePicture* last)
{
    GlobePicture picture{model.Controller().Projection(), backdrop};
    for (const CountryClickable* country : model.Database().Countries) {
        if (!country->Outline.IsDefault()) {
            const CountryObject& object = country->Object;
            // Chosen so that `DefaultPosition / GLOBE_RADIUS`, once scaled and shifted, lands on
            // `Position / GLOBE_RADIUS`.
            const glm::vec3 shift = (object.Position - country->DefaultPosition * object.Scale) / GLOBE_RADIUS;
            // The size is the index that this country's own shape gets below, so the emphasis must
            // be added first.
            picture.emphases.push_back({picture.shapes.size(), country->Outline.Parameters(), object.Scale, shift,
                                        country->AnswerHighlighter.Rise()});
        }
        picture.shapes.push_back({model.Colors().FillOf(*country), country->Outline.DefaultParameters});
    }
    for (const glm::vec4& color : model.World().neutralColors)
        picture.shapes.push_back({color, backdrop.border});

    // Stable, so countries of equal rise keep their order and do not swap between frames.
    std::ranges::stable_sort(picture.emphases, {}, &Emphasis::rise);
    picture.markers = last && last->projection == picture.projection
                          ? last->markers
                          : CountryMarker::AllVisible(model.World(), picture.projection);
    return picture;
}

} // namespace orbisk
