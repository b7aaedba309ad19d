#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// A text held packed, for what is kept only to be written out again, such as a server's answer or the envelopes that
/// a cache file is joined from. JSON packs to a third or less of its length; unpacking costs about as much as copying.
class PackedText {
public:
    PackedText() = default;
    explicit PackedText(std::string_view text);

    std::string Text() const;
    bool IsEmpty() const { return m_length == 0; }
    /// What it holds, in bytes.
    std::size_t PackedSize() const { return m_packed.size(); }

private:
    std::string m_packed;
    std::size_t m_length = 0;
    /// A text that would not pack smaller, or is too long for one block, is held as it is.
    bool m_isPlain = true;
};

} // namespace orbisk::qel3
