#include "scene/audio/audio_clip.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

#include <QtEndian>

#include <numeric>

namespace orbisk {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_CHUNK_SIZE = 16;
constexpr int PCM = 1;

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

    AudioClipPtr clip;
    if (const auto file = TryReadFile(AppPaths::Instance().Content() / "sounds" / fmt::format("{}.wav", path))) {
        try {
            clip = std::make_shared<AudioClip>(FromWav(steps.back(), *file));
        } catch (const FormatError& error) {
            LogError(fmt::format("The sound \"{}\" cannot be read: {}", path, error.what()));
        }
    }
    return clip;
}

AudioClip AudioClip::FromWav(std::string name, std::string_view file)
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

    const std::string_view data = Chunk(file, "data");
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t));
    if (!samples.empty())
        qFromLittleEndian<qint16>(data.data(), std::ssize(samples), samples.data());
    return {std::move(name), sampleRate, channels == 1 ? std::move(samples) : MixedDown(samples, channels)};
}

} // namespace orbisk
