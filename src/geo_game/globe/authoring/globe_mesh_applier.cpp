/*
 * Carries positions, meshes and colours over to the country objects by comparing names. The
 * database is reached through a const reference, but its entries are pointers, so the countries
 * themselves are changed. A name without a partner is skipped and the run goes on: meshes and
 * colours log it, positions do not.
 */
#include "geo_game/globe/authoring/globe_mesh_applier.h"

#include "platform/log.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <span>

namespace orbisk {
namespace {

// Names must match exactly, and the first of several equal ones wins. Gives null if there is none.
CountryClickable* FindByObjectName(const CountryDatabase& database, std::string_view name)
{
    const auto found = std::ranges::find(
        database.Countries, name, [](const CountryClickable* entry) -> std::string_view { return entry->Object.Name; });
    return found == database.Countries.end() ? nullptr : *found;
}

std::optional<glm::vec3> ParsePosition(std::span<const std::string> fields)
{
    glm::vec3 position;
    for (int axis = 0; axis < 3; ++axis) {
        // The index is tested before the field is read, so a line with fewer than three fields
        // gives no position.
        const auto value = axis < std::ssize(fields) ? TryParseNumber<float>(fields[axis]) : std::nullopt;
        if (!value)
            return std::nullopt;
        position[axis] = *value;
    }
    return position;
}

GlobeMeshApplier::NamedPosition ReadLine(std::string_view line)
{
    const std::vector<std::string> fields = Split(line, ' ');
    // The last three fields are the numbers and the rest is the name: "New Zealand 1 2 3" has 5
    // fields, of which 2 form the name. The minimum keeps the unsigned subtraction from wrapping
    // on shorter lines, whose name is then empty.
    const std::size_t nameFields = fields.size() - std::min<std::size_t>(fields.size(), 3);
    std::string name = Join(std::span(fields).first(nameFields), " ");
    const auto position = ParsePosition(std::span(fields).subspan(nameFields));
    if (!position)
        LogInfo(name);
    // The fallback is returned like a real position, so `ApplyPositions` moves a matching country
    // there.
    return {std::move(name), position.value_or(glm::vec3(0, 0, -1))};
}

} // namespace

std::vector<GlobeMeshApplier::NamedPosition> GlobeMeshApplier::ReadPositions(std::string_view asset)
{
    std::vector<NamedPosition> positions;
    for (const std::string& line : Split(asset, '\n')) {
        // Skips empty lines, such as the one that a final line break leaves behind.
        if (!IsBlank(line))
            positions.push_back(ReadLine(line));
    }
    return positions;
}

void GlobeMeshApplier::ApplyPositions() const
{
    for (const auto& [name, position] : ReadPositions(PositionsTextAsset)) {
        if (CountryClickable* clickable = FindByObjectName(Database, name))
            clickable->Object.Position = position;
    }
}

void GlobeMeshApplier::ApplyMeshes() const
{
    ApplyPositions();
    for (CountryClickable* clickable : Database.Countries) {
        CountryObject& object = clickable->Object;
        const auto mesh = std::ranges::find(Meshes, object.Name, &Mesh::Name);
        if (mesh == Meshes.end()) {
            // The country keeps the mesh it had.
            LogInfo(object.Name + " does not have corresponding mesh");
            continue;
        }
        object.SharedMesh = *mesh;
        // Replaces an existing collider but gives none to an object without one.
        if (object.MeshCollider)
            object.MeshCollider = *mesh;
    }
}

// Brings a source name into the form used by the database: "Peru001" becomes "Peru".
std::string MapColorExporter::TrimSourceMeshesName(std::string_view name)
{
    return Replace(name, "001", "");
}

void MapColorExporter::ExportAllColors() const
{
    for (const CountryColor* source : SourceColors) {
        const std::string& name = source->Object().Name;
        if (CountryClickable* target = FindByObjectName(Database, TrimSourceMeshesName(name)))
            target->Color.InactiveColor = source->GetVertexColor();
        else
            LogInfo("color was not assigned from " + name);
    }
}

} // namespace orbisk
