#include "scene/audio/audio_clip.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

#include <QFile>
#include <QtEndian>

#include <numeric>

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

std::string_view Chunk(std::string_view file, std::string_view id)
{
    for (std::size_t offset = FILE_HEADER_SIZE; offset + CHUNK_HEADER_SIZE <= file.size();) {
        const std::size_t size = IntegerAt<quint32>(file, offset + id.size());
        if (file.substr(offset).starts_with(id))
            return file.substr(offset + CHUNK_HEADER_SIZE, size);
        offset += CHUNK_HEADER_SIZE + size + size % 2;
    }
    throw FormatError(fmt::format("The WAV file has no \"{}\" chunk", id));
}

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    /// The interleaved samples, little-endian.
    std::string_view data;
};

WavFormat ReadWavFormat(std::string_view file)
{
    if (file.size() < FILE_HEADER_SIZE || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        throw FormatError("Not a WAV file");

    const std::string_view format = Chunk(file, "fmt ");
    if (format.size() < FORMAT_CHUNK_SIZE)
        throw FormatError("The WAV file's format is cut short");
    const int encoding = IntegerAt<qint16>(format, 0);
    const int channels = IntegerAt<qint16>(format, 2);
    const int sampleRate = IntegerAt<qint32>(format, 4);
    const int bits = IntegerAt<qint16>(format, 14);
    if (encoding != PCM || bits != 16 || channels <= 0 || sampleRate <= 0)
        throw FormatError("The WAV file is not 16-bit PCM");
    return {channels, sampleRate, Chunk(file, "data")};
}

/// Whether the samples can be played where they lie: one channel, in this machine's byte order, each aligned.
bool IsPlayableInPlace(const WavFormat& format)
{
    return format.channels == 1 && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
           reinterpret_cast<std::uintptr_t>(format.data.data()) % alignof(std::int16_t) == 0;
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
    const uchar* mapping = file->size() >= MAPPED_FROM_SIZE ? file->map(0, file->size()) : nullptr;
    std::optional<std::string> read;
    if (!mapping && !(read = TryReadFile(location)))
        return nullptr;
    const std::string_view bytes =
        mapping ? std::string_view(reinterpret_cast<const char*>(mapping), static_cast<std::size_t>(file->size()))
                : std::string_view(*read);

    try {
        const WavFormat format = ReadWavFormat(bytes);
        if (!mapping || !IsPlayableInPlace(format))
            return std::make_shared<AudioClip>(FromWav(steps.back(), bytes));
        AudioClip clip;
        clip.name = steps.back();
        clip.sampleRate = format.sampleRate;
        clip.samples = {reinterpret_cast<const std::int16_t*>(format.data.data()),
                        format.data.size() / sizeof(std::int16_t)};
        // The mapping lasts as long as the file is open.
        clip.m_storage = std::move(file);
        clip.m_isMapped = true;
        return std::make_shared<AudioClip>(std::move(clip));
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
    std::vector<std::int16_t> samples(format.data.size() / sizeof(std::int16_t));
    if (!samples.empty())
        qFromLittleEndian<qint16>(format.data.data(), std::ssize(samples), samples.data());
    return {std::move(name), format.sampleRate,
            format.channels == 1 ? std::move(samples) : MixedDown(samples, format.channels)};
}

} // namespace orbisk
