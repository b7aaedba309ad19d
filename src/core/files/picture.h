#pragma once

#include "platform/crypto/bytes.h"

#include <optional>

namespace orbisk::qel3 {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// An encoded picture whose size is known. The scene layer decodes the pixels.
struct Picture {
    Bytes bytes;
    PictureSize size;
};

/// Reads the size from the header of a PNG, JPEG or WebP file. Nothing for any other or a damaged one.
std::optional<PictureSize> ReadPictureSize(ByteView file);

} // namespace orbisk::qel3
