#include "geo_game/globe/world/world_data.h"

#include "platform/errors.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orbisk {
namespace {

static_assert(std::endian::native == std::endian::little);

/// The counterpart of content/world/world_file.mjs.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    template <class T>
    T Value()
    {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string Text() { return std::string(Take(Value<std::uint32_t>())); }

    template <class T>
    std::vector<T> Values()
    {
        const std::string_view bytes = Take(Value<std::uint32_t>() * sizeof(T));
        std::vector<T> values(bytes.size() / sizeof(T));
        bytes.copy(reinterpret_cast<char*>(values.data()), bytes.size());
        return values;
    }

    template <class T>
    std::vector<T> List(T (Reader::*readItem)())
    {
        const auto count = Value<std::uint32_t>();
        std::vector<T> items;
        // The world is kept as long as the game runs, so without room to grow. Every item takes a byte or more: a
        // count beyond the bytes left is a file cut short, found as the items are read.
        items.reserve(std::min<std::size_t>(count, m_rest.size()));
        for (auto left = count; left > 0; --left)
            items.push_back((this->*readItem)());
        return items;
    }

    // The members of a braced list are evaluated from left to right.

    CountryRecord Record()
    {
        return {.code = Text(),
                .threeLetterCode = Text(),
                .name = Text(),
                .continent = ParseEnum<ContinentType>(Text()),
                .parentCode = Text(),
                .population = Value<std::int32_t>(),
                .area = Value<std::int32_t>(),
                .languageKeys = List(&Reader::Text),
                .color = Value<glm::vec4>(),
                .mainland = Value<Mainland>(),
                .capital = Value<glm::vec3>(),
                .markerPlace = Value<glm::vec3>(),
                .hasMarker = Value<std::uint32_t>() != 0};
    }

    LandPatch Patch()
    {
        return {.shape = Value<std::uint32_t>(),
                .center = Value<glm::vec3>(),
                .radius = Value<float>(),
                .ringSizes = Values<std::uint16_t>(),
                .vertices = Values<glm::vec3>(),
                .triangles = Values<LandPatch::Triangle>()};
    }

    DetailLevel Level() { return {.tolerance = Value<float>(), .patches = List(&Reader::Patch)}; }

private:
    std::string_view Take(std::size_t size)
    {
        if (size > m_rest.size())
            throw FormatError("The world file is cut short");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    std::string_view m_rest;
};

} // namespace

WorldData WorldData::Load()
{
    return Parse(ReadFile(AppPaths::Instance().Content() / "world" / "world.bin"));
}

std::string WorldData::FlagPath(const std::string& code)
{
    return AppPaths::Instance().Content() / "world" / "flags" / (code + ".png");
}

WorldData WorldData::Parse(std::string_view bytes)
{
    Reader reader(bytes);
    if (reader.Text() != "orbisk-world-2")
        throw FormatError("The world file is of another version");
    return {.countries = reader.List(&Reader::Record),
            .neutralColors = reader.Values<glm::vec4>(),
            .levels = reader.List(&Reader::Level)};
}

} // namespace orbisk
