#include "data/economy/packed_records.h"

#include "platform/errors.h"
#include "platform/json/json.h"

#include <lz4.h>

#include <algorithm>
#include <limits>

namespace orbisk::qel3 {
namespace {

/// Large enough that what the texts of a block share packs well, small enough that reading one back is cheap.
constexpr std::size_t BLOCK_SIZE = 16 * 1024;
/// Once a megabyte is sealed in small blocks, the next are four times larger: what a block shares with the others, such
/// as the texts of a template that many instances repeat, then packs once for four times as many (a large school's
/// rewards and task instances, 50 MB of text, held 12 MB in small blocks, about 9 so). A smaller set keeps small
/// blocks, so that its open one, held as plain text, stays small; and a block read back for one text is still a few
/// microseconds' work.
constexpr std::size_t LARGE_AFTER_BLOCKS = 64;
constexpr std::size_t LARGE_BLOCK_SIZE = 64 * 1024;
/// Less waste than this is not worth packing everything anew for.
constexpr std::size_t COMPACT_AT = 1024 * 1024;

std::uint32_t Narrow(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw InvalidOperationError("A record is too long to be kept");
    return static_cast<std::uint32_t>(size);
}

PackedRecords::Block Pack(const std::string& text)
{
    PackedRecords::Block block{.bytes = {}, .length = Narrow(text.size()), .isPlain = true};
    if (text.size() <= static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        block.bytes.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(text.size()))));
        const int packed = LZ4_compress_default(text.data(), block.bytes.data(), static_cast<int>(text.size()),
                                                static_cast<int>(block.bytes.size()));
        if (packed > 0 && static_cast<std::size_t>(packed) < text.size()) {
            block.bytes.resize(static_cast<std::size_t>(packed));
            block.bytes.shrink_to_fit();
            block.isPlain = false;
            return block;
        }
    }
    block.bytes = text;
    return block;
}

} // namespace

std::string PackedRecords::Block::Unpacked() const
{
    if (isPlain)
        return bytes;
    std::string text(length, '\0');
    const int produced =
        LZ4_decompress_safe(bytes.data(), text.data(), static_cast<int>(bytes.size()), static_cast<int>(text.size()));
    if (produced < 0 || static_cast<std::size_t>(produced) != length)
        throw InvalidOperationError("A packed block of records came out damaged");
    return text;
}

void PackedRecords::Pieces::WriteTo(const Sink& sink) const
{
    // Records replaced in place point to later blocks than their neighbours: each run of one block is one piece.
    std::string piece;
    std::string unpacked;
    std::uint32_t unpackedBlock = UINT32_MAX;
    for (std::size_t at = 0; at < m_places.size(); ++at) {
        const Place& place = m_places[at];
        if (place.block != unpackedBlock) {
            if (!piece.empty())
                sink(piece);
            piece.clear();
            unpacked = m_blocks[place.block]->Unpacked();
            unpackedBlock = place.block;
        }
        if (at > 0)
            piece += ',';
        piece.append(unpacked, place.offset, place.length);
    }
    if (!piece.empty())
        sink(piece);
}

void PackedRecords::Pieces::EachText(const Sink& sink) const
{
    std::string unpacked;
    std::uint32_t unpackedBlock = UINT32_MAX;
    for (const Place& place : m_places) {
        if (place.block != unpackedBlock) {
            unpacked = m_blocks[place.block]->Unpacked();
            unpackedBlock = place.block;
        }
        sink(std::string_view(unpacked).substr(place.offset + place.textOffset, place.length - place.textOffset));
    }
}

void PackedRecords::Put(const std::string& key, std::string_view text, Replacing replacing)
{
    std::string name = WriteJson(Json(key));
    name += ':';
    const std::size_t length = name.size() + text.size();
    const std::size_t blockSize = m_blocks.size() < LARGE_AFTER_BLOCKS ? BLOCK_SIZE : LARGE_BLOCK_SIZE;
    if (!m_open.empty() && m_open.size() + length > blockSize)
        Seal();
    const auto [held, isNew] = m_slots.TryEmplace(key, Narrow(m_log.size()));
    const Place place{.block = Narrow(m_blocks.size()),
                      .offset = Narrow(m_open.size()),
                      .length = Narrow(length),
                      .textOffset = Narrow(name.size())};
    if (!isNew)
        Forget(held);
    if (!isNew && replacing == Replacing::InPlace) {
        m_log[held] = place;
    } else {
        held = Narrow(m_log.size());
        m_log.push_back(place);
    }
    m_open += name;
    m_open += text;
    m_liveBytes += length;
    if (m_open.size() >= blockSize)
        Seal();
    CompactIfWasteful();
}

void PackedRecords::Erase(const std::string& key)
{
    const std::uint32_t* held = m_slots.Find(key);
    if (!held)
        return;
    Forget(*held);
    m_slots.Erase(key);
    CompactIfWasteful();
}

void PackedRecords::Clear()
{
    *this = PackedRecords();
}

std::string PackedRecords::Text(const std::string& key) const
{
    const std::uint32_t* held = m_slots.Find(key);
    if (!held)
        throw InvalidOperationError("No record is kept for " + key);
    const Place& place = m_log[*held];
    return Unpacked(place.block).substr(place.offset + place.textOffset, place.length - place.textOffset);
}

std::vector<std::string> PackedRecords::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_slots.Size());
    m_slots.ForEach([&](std::string key, std::uint32_t) { keys.push_back(std::move(key)); });
    return keys;
}

PackedRecords::Pieces PackedRecords::Take() const
{
    Pieces pieces;
    pieces.m_blocks.reserve(m_blocks.size() + 1);
    for (const Sealed& sealed : m_blocks)
        pieces.m_blocks.push_back(sealed.block);
    if (!m_open.empty())
        pieces.m_blocks.push_back(
            std::make_shared<const Block>(Block{.bytes = m_open, .length = Narrow(m_open.size()), .isPlain = true}));
    pieces.m_places.reserve(m_slots.Size());
    for (const Place& place : m_log) {
        if (place.length > 0)
            pieces.m_places.push_back(
                {.block = place.block, .offset = place.offset, .length = place.length, .textOffset = place.textOffset});
    }
    return pieces;
}

std::size_t PackedRecords::PackedSize() const
{
    std::size_t size = m_open.size();
    for (const Sealed& sealed : m_blocks)
        size += sealed.block->bytes.size();
    return size;
}

void PackedRecords::Forget(std::uint32_t slot)
{
    Place& place = m_log[slot];
    m_liveBytes -= place.length;
    m_deadBytes += place.length;
    if (place.block == m_blocks.size())
        m_openDeadBytes += place.length;
    else
        m_blocks[place.block].deadBytes += place.length;
    place.length = 0;
}

void PackedRecords::Seal()
{
    m_blocks.push_back({.block = std::make_shared<const Block>(Pack(m_open)), .deadBytes = m_openDeadBytes});
    m_open.clear();
    m_openDeadBytes = 0;
}

const std::string& PackedRecords::Unpacked(std::uint32_t block) const
{
    if (block == m_blocks.size())
        return m_open;
    if (block != m_unpackedBlock) {
        m_unpacked = m_blocks.at(block).block->Unpacked();
        m_unpackedBlock = block;
    }
    return m_unpacked;
}

void PackedRecords::CompactIfWasteful()
{
    if (m_deadBytes < COMPACT_AT || m_deadBytes < m_liveBytes)
        return;
    std::vector<std::pair<std::uint32_t, std::string>> live;
    live.reserve(m_slots.Size());
    m_slots.ForEach([&](std::string key, std::uint32_t slot) { live.emplace_back(slot, std::move(key)); });
    std::ranges::sort(live, {}, &std::pair<std::uint32_t, std::string>::first);
    PackedRecords compact;
    for (const auto& [slot, key] : live) {
        const Place& place = m_log[slot];
        const std::string& unpacked = Unpacked(place.block);
        compact.Put(
            key, std::string_view(unpacked).substr(place.offset + place.textOffset, place.length - place.textOffset));
    }
    *this = std::move(compact);
}

} // namespace orbisk::qel3
