#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// A uuid of 32 lowercase hexadecimal digits as its 16 bytes, the way most of the service's uuids are written.
using UuidBytes = std::array<std::uint8_t, 16>;

/// The bytes of such a uuid; none for any other text.
std::optional<UuidBytes> ReadUuidBytes(std::string_view digits);
/// The 32 digits of the bytes.
std::string UuidDigits(const UuidBytes& bytes);

/// An envelope's address as it was read: most often a server's folder of containers and a uuid of 32 hexadecimal
/// digits, with a slash after it. Such a folder is shared by every envelope of its server and the uuid is held as its
/// 16 bytes, rather than some eighty bytes of text for each of the hundred thousand envelopes a large school brings.
/// Any other address is held as it is. A plain value; any thread.
class ContainerAddress {
public:
    ContainerAddress() = default;
    explicit ContainerAddress(std::string_view url);

    /// The address exactly as it was given.
    std::string Text() const;
    /// Its last piece, as `Helper::GetStringValueFromUrl` finds it.
    std::string LastPiece() const;

private:
    /// The folder before the uuid, or else the whole address; null for an empty one.
    std::shared_ptr<const std::string> m_head;
    UuidBytes m_uuid{};
    bool m_hasUuid = false;
};

} // namespace orbisk::qel3
