// Every cut and many single-byte changes of valid input must end in one of our errors: never a crash, a read past
// the end, or a runaway allocation.

#include "serializers/json/json_serializer.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/tables/memory_database.h"
#include "serializers_test.h"

namespace orbisk::qel3v::test {
namespace {

using DamagedInputTest = SerializersTest;

Ptr<PaginatedFindOf<Vellacad>> Page()
{
    auto school = std::make_shared<Vellacad>();
    school->uuid_ = "5b2e";
    school->name = "Ліцей";
    school->currencies = std::vector<Text>{"dmd", std::nullopt};
    school->texture = std::make_shared<Texture>(Texture{2, -300, "t"});
    auto container = std::make_shared<ContainerOf<Vellacad>>();
    container->url = "https://school.invalid/containers/5b2e/";
    container->expire = DateTime(2030, 1, 1);
    container->payload = std::make_shared<PayloadOf<Vellacad>>(PayloadOf<Vellacad>{41, school});
    auto page = std::make_shared<PaginatedFindOf<Vellacad>>();
    page->count = 1;
    page->results = std::vector{container, Ptr<ContainerOf<Vellacad>>()};
    return page;
}

/// Runs `read` on every cut of `input`, none of which may read, and on `input` with each byte replaced by each of
/// `replacements`, which may read or fail with one of our errors.
template <class Input, class Read>
void Damage(const Input& input, std::initializer_list<std::uint8_t> replacements, Read read)
{
    const auto attempt = [&](const Input& damaged) {
        try {
            read(damaged);
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    for (std::size_t length = 0; length < input.size(); ++length)
        EXPECT_FALSE(attempt(Input(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length)))) << length;
    for (std::size_t at = 0; at < input.size(); ++at) {
        for (const std::uint8_t replacement : replacements) {
            Input damaged = input;
            damaged[at] = static_cast<typename Input::value_type>(replacement);
            attempt(damaged);
        }
    }
}

TEST_F(DamagedInputTest, MessagePack)
{
    const Bytes bytes = MsgPackSerializer::Serialize(Page());
    Damage(bytes, {0x00, 0x7F, 0x80, 0xC0, 0xC1, 0xC7, 0xC9, 0xCF, 0xD3, 0xD7, 0xDB, 0xDD, 0xDF, 0xFF},
           [](const Bytes& b) { MsgPackSerializer::Deserialize<Ptr<PaginatedFindOf<Vellacad>>>(b); });
}

TEST_F(DamagedInputTest, Json)
{
    const std::string text = JsonSerializer::Serialize(Page());
    Damage(text, {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '-', 'n', 0x00, 0xFF},
           [](const std::string& t) { JsonSerializer::Deserialize<Ptr<PaginatedFindOf<Vellacad>>>(t); });
}

TEST_F(DamagedInputTest, TableImages)
{
    std::vector<Ptr<City>> cities;
    for (int id = 0; id < 20; ++id)
        cities.push_back(std::make_shared<City>(City{id, "Київ", "UA", nullptr}));
    const Bytes image = DatabaseBuilder()
                            .Append(cities)
                            .Append(std::vector{std::make_shared<ContainerIndex>(ContainerIndex{"c", "e"})})
                            .Build();
    Damage(image, {0x00, 0x7F, 0x80, 0xC0, 0xD2, 0xFF}, [](const Bytes& b) { MemoryDatabase{b}; });
}

} // namespace
} // namespace orbisk::qel3v::test
