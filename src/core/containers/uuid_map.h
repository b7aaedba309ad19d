#pragma once

#include "core/containers/container_address.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orbisk::qel3 {

/// Values by the uuid of their container. A uuid of 32 hexadecimal digits, as the service writes nearly all of them,
/// is held as its 16 bytes: a large school's caches index a hundred thousand containers, and a key of text took some
/// eighty bytes of its own beside its entry. Any other uuid is held as text. One thread at a time.
template <class T>
class UuidMap {
public:
    T* Find(std::string_view uuid)
    {
        if (const auto bytes = ReadUuidBytes(uuid)) {
            const auto found = m_byBytes.find(*bytes);
            return found == m_byBytes.end() ? nullptr : &found->second;
        }
        const auto found = m_byText.find(std::string(uuid));
        return found == m_byText.end() ? nullptr : &found->second;
    }
    const T* Find(std::string_view uuid) const { return const_cast<UuidMap*>(this)->Find(uuid); }
    bool Contains(std::string_view uuid) const { return Find(uuid) != nullptr; }

    /// The value held under the uuid, and whether it is `value`, put there now.
    std::pair<T&, bool> TryEmplace(std::string_view uuid, T value)
    {
        if (const auto bytes = ReadUuidBytes(uuid)) {
            const auto [place, isNew] = m_byBytes.try_emplace(*bytes, std::move(value));
            return {place->second, isNew};
        }
        const auto [place, isNew] = m_byText.try_emplace(std::string(uuid), std::move(value));
        return {place->second, isNew};
    }

    /// Whether it held one.
    bool Erase(std::string_view uuid)
    {
        if (const auto bytes = ReadUuidBytes(uuid))
            return m_byBytes.erase(*bytes) > 0;
        return m_byText.erase(std::string(uuid)) > 0;
    }

    void Clear()
    {
        m_byBytes.clear();
        m_byText.clear();
    }

    std::size_t Size() const { return m_byBytes.size() + m_byText.size(); }
    bool IsEmpty() const { return Size() == 0; }

    /// Calls `visit(uuid, value)` for each, in no particular order.
    template <class Visit>
    void ForEach(const Visit& visit) const
    {
        for (const auto& [bytes, value] : m_byBytes)
            visit(UuidDigits(bytes), value);
        for (const auto& [text, value] : m_byText)
            visit(text, value);
    }

private:
    /// The bytes are random already: two words of them mixed are as good a hash as any. Cheap enough that the maps
    /// keep no hash beside each entry.
    struct BytesHash {
        std::size_t operator()(const UuidBytes& bytes) const noexcept
        {
            std::uint64_t low = 0;
            std::uint64_t high = 0;
            std::memcpy(&low, bytes.data(), sizeof low);
            std::memcpy(&high, bytes.data() + sizeof low, sizeof high);
            return static_cast<std::size_t>(low ^ (high * 0x9E3779B97F4A7C15ULL));
        }
    };

    std::unordered_map<UuidBytes, T, BytesHash> m_byBytes;
    std::unordered_map<std::string, T> m_byText;
};

} // namespace orbisk::qel3
