#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace engine {

/// An open Ogg Vorbis file, decoded to 16-bit samples with the channels interleaved.
class OggFile {
public:
    /// Null when the file is missing, or is not mono or stereo sound.
    static std::unique_ptr<OggFile> Open(const std::filesystem::path& path);
    ~OggFile();

    int Channels() const;
    int SampleRate() const;
    double Seconds() const;

    void Seek(double seconds);
    /// Fills `samples` as far as the file goes, and returns how many that was.
    size_t Read(std::span<int16_t> samples);
    std::vector<int16_t> ReadAll();

private:
    explicit OggFile(std::unique_ptr<OggVorbis_File> file);

    std::unique_ptr<OggVorbis_File> file;
};

} // namespace engine
