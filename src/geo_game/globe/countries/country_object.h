#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>

namespace orbisk {

struct Mesh;

struct OutlineParameters {
    glm::vec4 Color{};
    /// In reference units, at any zoom level.
    float LineThickness = 0;

    bool operator==(const OutlineParameters&) const = default;
};

/// How a country is painted. Giving a country another material also takes its special outline away.
struct MapMaterial {
    glm::vec4 Color{1};
    /// Laid over the colour, as thickly as its alpha says. It is what makes inactive countries dim.
    glm::vec4 Veil{};
    /// Lets countries that share the material show the colour that they have in the menu.
    bool KeepsMenuColor = false;
    /// None for the country's default outline.
    std::optional<OutlineParameters> Outline;

    bool operator==(const MapMaterial&) const = default;
};

/// A country as a thing in the world: what its components change, and what the globe reads when it draws.
struct CountryObject {
    std::string Name;
    /// On the unturned globe.
    glm::vec3 Position{};
    float Scale = 1;
    MapMaterial Material;

    /// What the authoring tools assign. The game draws and picks from the batched meshes of `WorldData`.
    std::shared_ptr<const Mesh> SharedMesh;
    std::optional<std::shared_ptr<const Mesh>> MeshCollider;
};

} // namespace orbisk
