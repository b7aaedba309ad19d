#pragma once

#include "core/containers/uuid_map.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orbisk::qel3 {

/// JSON texts by key, held as the members of one object, `"key":text`, packed together in blocks of a few kilobytes:
/// one allocation per block rather than per text, and the names and shapes that texts of one kind share pack once a
/// block. For what is kept only to be written out again, and read back now and then.
///
/// One thread at a time; a `Pieces` taken from it can be written on any thread, whatever happens to it meanwhile.
class PackedRecords {
public:
    /// Where an appended piece goes; the piece lives only during the call.
    using Sink = std::function<void(std::string_view)>;

    /// A block of records, packed unless that would not make it smaller.
    struct Block {
        std::string bytes;
        std::uint32_t length = 0;
        bool isPlain = true;

        std::string Unpacked() const;
    };

    /// The records as they were when taken, to be written out on another thread.
    class Pieces {
    public:
        /// The members, in the order they came, separated by commas, without the braces around them.
        void WriteTo(const Sink& sink) const;
        /// Each record's text by itself, without its key, in the same order.
        void EachText(const Sink& sink) const;
        std::size_t Count() const { return m_places.size(); }

    private:
        friend class PackedRecords;
        struct Place {
            std::uint32_t block;
            std::uint32_t offset;
            std::uint32_t length;
            std::uint32_t textOffset;
        };
        std::vector<std::shared_ptr<const Block>> m_blocks;
        std::vector<Place> m_places;
    };

    PackedRecords() = default;
    PackedRecords(PackedRecords&&) noexcept = default;
    PackedRecords& operator=(PackedRecords&&) noexcept = default;

    /// Where a text put under a key already held goes among the records.
    enum class Replacing {
        /// After every other, as if it were new.
        ToTheEnd,
        /// Where the text that it replaces was: for records written one to a file, so that a change rewrites one.
        InPlace,
    };

    /// Takes the place of a text held under the same key. `text` has to be one JSON value.
    void Put(const std::string& key, std::string_view text, Replacing replacing = Replacing::ToTheEnd);
    void Erase(const std::string& key);
    void Clear();

    bool Contains(const std::string& key) const { return m_slots.Contains(key); }
    /// The text of the key; throws if there is none.
    std::string Text(const std::string& key) const;
    std::size_t Count() const { return m_slots.Size(); }
    bool IsEmpty() const { return m_slots.IsEmpty(); }
    std::vector<std::string> Keys() const;

    Pieces Take() const;

    /// What it holds, in bytes, leaving out the index.
    std::size_t PackedSize() const;

private:
    struct Sealed {
        std::shared_ptr<const Block> block;
        /// Of records that have been replaced or erased.
        std::uint32_t deadBytes = 0;
    };
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
        /// None for a record that has been replaced or erased.
        std::uint32_t length;
        /// Where the text starts after its key.
        std::uint32_t textOffset;
    };

    void Forget(std::uint32_t slot);
    void Seal();
    /// The unpacked text of a block; the open one is `m_open`.
    const std::string& Unpacked(std::uint32_t block) const;
    /// Packs the live records anew, once most of what is held has been replaced.
    void CompactIfWasteful();

    std::vector<Sealed> m_blocks;
    /// The block being filled, not yet packed; its number is `m_blocks.size()`.
    std::string m_open;
    std::uint32_t m_openDeadBytes = 0;
    /// Every record put, in the order they came, so that taking them needs neither a walk of the keys nor a sort. A
    /// record replaced in place keeps its entry, which then points past the others.
    std::vector<Place> m_log;
    /// Each key's place in `m_log`.
    UuidMap<std::uint32_t> m_slots;
    std::size_t m_liveBytes = 0;
    std::size_t m_deadBytes = 0;
    /// The block last unpacked for `Text`: texts are mostly read back in the order they came.
    mutable std::uint32_t m_unpackedBlock = UINT32_MAX;
    mutable std::string m_unpacked;
};

} // namespace orbisk::qel3
