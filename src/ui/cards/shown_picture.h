#pragma once

#include "platform/crypto/bytes.h"
#include "platform/runtime/owner.h"

#include <QMetaObject>
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <vector>

namespace orbisk {

class Graphic;
class Texture;

/// The pixels of the screen that a graphic draws its picture over; empty before it is laid out.
QSize PixelsShown(const Graphic& graphic);

/// Whether a picture of that size draws as sharp over `pixels` as the whole one would: it covers them, or it is whole.
bool IsSharpAt(QSize picture, bool isWhole, QSize pixels);

/// Shows the bytes of a picture in a texture at the pixels that the texture draws it over, not whole: they are decoded
/// on a worker, and again when the texture comes to draw them larger, for which the compressed bytes are kept. Only
/// the bytes given last show; a picture that other code sets on the texture lets them go. Main thread only.
class ShownPicture {
public:
    explicit ShownPicture(Texture& texture);
    ~ShownPicture();
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    void Show(ByteView bytes);

private:
    void Decode();
    void DoOnResized();
    void DoOnImageChanged();

    QPointer<Texture> m_texture;
    Bytes m_bytes;
    /// Whether the texture shows the whole picture of the bytes, and the pixels it was decoded for: none when the
    /// texture was not yet laid out, when it is decoded again at the size it then takes.
    bool m_isWhole = false;
    QSize m_decodedFor;
    bool m_isDecoding = false;
    bool m_isSetting = false;
    /// Counts the decodings asked for, so that one decoded late cannot replace a newer one.
    std::uint64_t m_asked = 0;
    std::vector<QMetaObject::Connection> m_connections;
    Owner m_owner;
};

} // namespace orbisk
