#pragma once

#include "geo_game/globe/authoring/mesh.h"
#include "geo_game/globe/countries/country_database.h"

namespace orbisk {

/// Authoring tool: gives the country objects their finished meshes and positions, matched by name.
struct GlobeMeshApplier {
    struct NamedPosition {
        std::string countryName;
        glm::vec3 position;
    };

    const CountryDatabase& Database;
    std::vector<std::shared_ptr<const Mesh>> Meshes;
    /// Lines of "name x y z"; the name may contain blanks.
    std::string PositionsTextAsset;

    /// A line with an unreadable number is logged, and gives (0, 0, -1).
    static std::vector<NamedPosition> ReadPositions(std::string_view asset);

    void ApplyPositions() const;
    /// The positions, and then the meshes.
    void ApplyMeshes() const;
};

/// Authoring tool: copies each country's own colour from the vertex colours of its source mesh.
struct MapColorExporter {
    const CountryDatabase& Database;
    std::vector<const CountryColor*> SourceColors;

    static std::string TrimSourceMeshesName(std::string_view name);

    void ExportAllColors() const;
};

} // namespace orbisk
