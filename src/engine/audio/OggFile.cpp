/*
 * Decodes an Ogg Vorbis file to 16-bit samples, with the channels interleaved. Open gives either a
 * file that is ready to read or null; after that the samples come in pieces through Seek and Read,
 * or at once through ReadAll.
 */
#include "engine/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace engine {

namespace {

// For the totals -1 means the whole file, while ov_info takes it as the section being read.
constexpr int wholeFile = -1;
constexpr bool isBigEndian = std::endian::native == std::endian::big;

} // namespace

std::unique_ptr<OggFile> OggFile::Open(const std::filesystem::path& path)
{
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0)
        return nullptr;
    // From here on the destructor clears the decoder, also when the next line turns the file down.
    std::unique_ptr<OggFile> opened(new OggFile(std::move(file)));
    return opened->Channels() <= 2 && opened->Seconds() > 0 ? std::move(opened) : nullptr;
}

OggFile::OggFile(std::unique_ptr<OggVorbis_File> file) : file(std::move(file)) {}

OggFile::~OggFile()
{
    ov_clear(file.get());
}

int OggFile::Channels() const
{
    return ov_info(file.get(), wholeFile)->channels;
}

int OggFile::SampleRate() const
{
    return static_cast<int>(ov_info(file.get(), wholeFile)->rate);
}

double OggFile::Seconds() const
{
    return ov_time_total(file.get(), wholeFile);
}

void OggFile::Seek(double seconds)
{
    // Counted in frames, whatever the number of channels: 0.5 s at 44100 Hz is frame 22050.
    ov_pcm_seek(file.get(), std::llround(seconds * SampleRate()));
}

size_t OggFile::Read(std::span<int16_t> samples)
{
    size_t count = 0;
    // ov_read may return far less than was asked for, so it is called until the span is full.
    while (count < samples.size()) {
        const std::span rest = samples.subspan(count);
        const long bytes =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), isBigEndian,
                    sizeof(int16_t), /*sgned=*/true, nullptr);
        // 0 is the end of the file and a negative value an error; either way the caller gets the
        // count read so far.
        if (bytes <= 0)
            break;
        count += bytes / sizeof(int16_t);
    }
    return count;
}

std::vector<int16_t> OggFile::ReadAll()
{
    std::vector<int16_t> samples(ov_pcm_total(file.get(), wholeFile) * Channels());
    // Cuts off the unfilled tail when reading stopped before the expected total.
    samples.resize(Read(samples));
    return samples;
}

} // namespace engine
