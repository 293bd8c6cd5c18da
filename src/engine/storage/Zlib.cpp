/*
 * Packs bytes into a zlib stream and unpacks them again, with a limit on how large the result may
 * grow.
 */
#include "engine/storage/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine::Zlib {

std::string Deflate(std::string_view bytes)
{
    // The worst case for this length; `compress2` then lowers `size` to what it really wrote.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<std::string> Inflate(std::string_view stream, size_t maxSize)
{
    z_stream inflater{};
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.data());
    inflater.avail_in = uInt(stream.size());
    int status = inflateInit(&inflater);

    std::string bytes;
    std::array<char, 16384> chunk;
    // Output may pass `maxSize` by at most one chunk before the loop ends. A stream cut short ends
    // it too: without input or progress, `inflate` returns Z_BUF_ERROR.
    while (status == Z_OK && bytes.size() <= maxSize) {
        inflater.next_out = reinterpret_cast<Bytef*>(chunk.data());
        inflater.avail_out = chunk.size();
        status = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - inflater.avail_out);
    }
    inflateEnd(&inflater);

    if (status != Z_STREAM_END || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}

} // namespace engine::Zlib
