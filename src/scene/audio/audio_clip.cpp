#include "scene/audio/audio_clip.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

#include <QFile>
#include <QtEndian>

#include <functional>
#include <numeric>
#include <optional>

namespace orbisk {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_CHUNK_SIZE = 16;
constexpr int PCM = 1;
/// Shorter sounds are copied, so that they keep no file open.
constexpr qint64 MAPPED_FROM_SIZE = 1 << 20;

template <class Integer>
Integer IntegerAt(std::string_view bytes, std::size_t offset)
{
    return qFromLittleEndian<Integer>(bytes.data() + offset);
}

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    /// Where the interleaved little-endian samples lie in the file, cut to what the file holds.
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
};

/// The bytes of the file from `offset`, at most `length` of them; fewer where the file ends.
using ReadBytes = std::function<std::string(std::size_t offset, std::size_t length)>;

/// Reads only the headers, so that a long file is not read through to find its format.
WavFormat ReadWavFormat(std::size_t fileSize, const ReadBytes& read)
{
    const std::string header = read(0, FILE_HEADER_SIZE);
    if (header.size() < FILE_HEADER_SIZE || !header.starts_with("RIFF") || header.substr(8, 4) != "WAVE")
        throw FormatError("Not a WAV file");

    std::optional<std::string> format;
    std::optional<std::pair<std::size_t, std::size_t>> data;
    for (std::size_t offset = FILE_HEADER_SIZE; offset + CHUNK_HEADER_SIZE <= fileSize && !(format && data);) {
        const std::string chunk = read(offset, CHUNK_HEADER_SIZE);
        if (chunk.size() < CHUNK_HEADER_SIZE)
            break;
        const std::size_t size = IntegerAt<quint32>(chunk, 4);
        const std::size_t body = offset + CHUNK_HEADER_SIZE;
        const std::size_t present = std::min(size, fileSize - body);
        if (chunk.starts_with("fmt ") && !format)
            format = read(body, std::min(present, FORMAT_CHUNK_SIZE));
        else if (chunk.starts_with("data") && !data)
            data = {body, present};
        offset = body + size + size % 2;
    }

    if (!format)
        throw FormatError("The WAV file has no \"fmt \" chunk");
    if (format->size() < FORMAT_CHUNK_SIZE)
        throw FormatError("The WAV file's format is cut short");
    const int encoding = IntegerAt<qint16>(*format, 0);
    const int channels = IntegerAt<qint16>(*format, 2);
    const int sampleRate = IntegerAt<qint32>(*format, 4);
    const int bits = IntegerAt<qint16>(*format, 14);
    if (encoding != PCM || bits != 16 || channels <= 0 || sampleRate <= 0)
        throw FormatError("The WAV file is not 16-bit PCM");
    if (!data)
        throw FormatError("The WAV file has no \"data\" chunk");
    return {channels, sampleRate, data->first, data->second};
}

/// The same, of a file read whole.
WavFormat ReadWavFormat(std::string_view file)
{
    return ReadWavFormat(file.size(), [file](std::size_t offset, std::size_t length) {
        return std::string(file.substr(std::min(offset, file.size()), length));
    });
}

/// Whether the samples can be played where they lie in the file: one channel, in this machine's byte order, each
/// aligned (a mapping starts on a page, so a sample's alignment is that of its offset).
bool IsPlayableInPlace(const WavFormat& format)
{
    return format.channels == 1 && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
           format.dataOffset % alignof(std::int16_t) == 0;
}

std::vector<std::int16_t> MixedDown(const std::vector<std::int16_t>& interleaved, int channels)
{
    std::vector<std::int16_t> samples(interleaved.size() / channels);
    auto next = interleaved.begin();
    for (std::int16_t& sample : samples) {
        sample = static_cast<std::int16_t>(std::accumulate(next, next + channels, 0) / channels);
        next += channels;
    }
    return samples;
}

} // namespace

AudioClipPtr AudioClip::Load(std::string_view path)
{
    const std::vector<std::string> steps = Split(path, '/');
    if (steps.empty() || !std::ranges::all_of(steps, IsSafeFileName))
        return nullptr;

    const std::filesystem::path location = AppPaths::Instance().Content() / "sounds" / fmt::format("{}.wav", path);
    auto file = std::make_shared<QFile>(QString::fromStdString(location.string()));
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;

    try {
        if (file->size() >= MAPPED_FROM_SIZE) {
            // Only the headers are read; the samples are mapped untouched, so that they take memory only once they
            // are played, and none for a program that never plays them.
            const WavFormat format =
                ReadWavFormat(static_cast<std::size_t>(file->size()), [&file](std::size_t offset, std::size_t length) {
                    std::string bytes(length, '\0');
                    const qint64 got = file->seek(static_cast<qint64>(offset))
                                           ? file->read(bytes.data(), static_cast<qint64>(length))
                                           : 0;
                    bytes.resize(static_cast<std::size_t>(std::max<qint64>(got, 0)));
                    return bytes;
                });
            const uchar* mapping =
                IsPlayableInPlace(format) && format.dataSize >= sizeof(std::int16_t)
                    ? file->map(static_cast<qint64>(format.dataOffset), static_cast<qint64>(format.dataSize))
                    : nullptr;
            if (mapping) {
                AudioClip clip;
                clip.name = steps.back();
                clip.sampleRate = format.sampleRate;
                clip.samples = {reinterpret_cast<const std::int16_t*>(mapping), format.dataSize / sizeof(std::int16_t)};
                // The mapping lasts as long as the file is open.
                clip.m_storage = std::move(file);
                clip.m_isMapped = true;
                return std::make_shared<AudioClip>(std::move(clip));
            }
        }
        const std::optional<std::string> bytes = TryReadFile(location);
        return bytes ? std::make_shared<AudioClip>(FromWav(steps.back(), *bytes)) : nullptr;
    } catch (const FormatError& error) {
        LogError(fmt::format("The sound \"{}\" cannot be read: {}", path, error.what()));
    }
    return nullptr;
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate)
{
    auto owned = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    this->samples = *owned;
    m_storage = std::move(owned);
}

AudioClip AudioClip::FromWav(std::string name, std::string_view file)
{
    const WavFormat format = ReadWavFormat(file);
    std::vector<std::int16_t> samples(format.dataSize / sizeof(std::int16_t));
    if (!samples.empty())
        qFromLittleEndian<qint16>(file.data() + format.dataOffset, std::ssize(samples), samples.data());
    return {std::move(name), format.sampleRate,
            format.channels == 1 ? std::move(samples) : MixedDown(samples, format.channels)};
}

} // namespace orbisk
