#pragma once

#include "platform/crypto/bytes.h"
#include "platform/runtime/callback.h"

#include <QColor>
#include <QImage>
#include <QMargins>

namespace orbisk {

/// The least size of the picture's proportions that covers `area`, in pixels; the picture's own size when it is no
/// larger, or when `area` is empty. A picture drawn at `area`, or anywhere within it, is as sharp from this size as
/// from the whole.
QSize CoveringSize(QSize picture, QSize area);

/// Decodes PNG, JPEG or WebP bytes. Anything else, and a picture of more than 8192 pixels a side, gives a null image.
/// Given the pixels that it will be drawn at, a larger picture is kept only at its `CoveringSize`.
QImage DecodePicture(ByteView bytes, QSize shownPixels = {});

/// Decodes on a worker, so that a page full of pictures opens without holding the frames, and hands the result, null
/// as above when the bytes are no picture, to `done` on the main thread in a later frame. Pictures are decoded in the
/// order asked, and handed over in that order, a few a frame; the worker decodes only a little ahead of the frames, and
/// skips a picture whose `done` has lost its owner. Main thread only.
void DecodePictureLater(Bytes bytes, Callback<const QImage&> done, QSize shownPixels = {});

/// Whether the worker is decoding pictures of `DecodePictureLater`, or has some that it may decode now; false while it
/// waits for the main thread to take those it decoded ahead. Any thread.
bool IsDecodingPictures();

/// How many decoded pictures wait for the main thread to take them. Any thread.
int DecodedPicturesWaiting();

/// Which part of a picture shows: the first `amount` of it, from the left, from the bottom, or around from the top.
struct PictureFill {
    enum class Shape { Horizontal, Vertical, Radial };

    Shape shape = Shape::Horizontal;
    double amount = 1;
    bool reversed = false;
};

/// How a picture is drawn. Lengths are pixels of the result, except `border`.
struct PictureStyle {
    QSize size;
    /// The part of the picture to draw; all of it when null.
    QRect source;
    /// The edges that keep their proportions while the middle stretches, in pixels of the picture.
    QMargins border;
    double borderScale = 1;
    /// Multiplies every pixel.
    QColor tint = Qt::white;
    double cornerRadius = 0;
    bool flipHorizontally = false;
    bool flipVertically = false;
    PictureFill fill;
};

/// Draws on the processor, not in a shader, so that the result is the same under every renderer. The small pictures
/// drawn last are kept: the same picture drawn alike again is handed out as drawn before. Any thread.
QImage RenderPicture(const QImage& picture, const PictureStyle& style);

} // namespace orbisk
