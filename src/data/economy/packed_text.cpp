#include "data/economy/packed_text.h"

#include "platform/errors.h"

#include <lz4.h>

namespace orbisk::qel3 {

PackedText::PackedText(std::string_view text) : m_length(text.size())
{
    if (text.size() <= static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        std::string block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(text.size()))), '\0');
        const int packed = LZ4_compress_default(text.data(), block.data(), static_cast<int>(text.size()),
                                                static_cast<int>(block.size()));
        if (packed > 0 && static_cast<std::size_t>(packed) < text.size()) {
            block.resize(static_cast<std::size_t>(packed));
            block.shrink_to_fit();
            m_packed = std::move(block);
            m_isPlain = false;
            return;
        }
    }
    m_packed = text;
}

std::string PackedText::Text() const
{
    if (m_isPlain)
        return m_packed;
    std::string text(m_length, '\0');
    const int produced = LZ4_decompress_safe(m_packed.data(), text.data(), static_cast<int>(m_packed.size()),
                                             static_cast<int>(text.size()));
    if (produced < 0 || static_cast<std::size_t>(produced) != m_length)
        throw InvalidOperationError("A packed text came out damaged");
    return text;
}

} // namespace orbisk::qel3
