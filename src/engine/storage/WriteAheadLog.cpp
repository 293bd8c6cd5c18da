#include "engine/storage/WriteAheadLog.h"

#include <cstdint>
#include <optional>

namespace engine::WriteAheadLog {
namespace {

constexpr uint32_t littleEndianMagic = 0x377f0682;
constexpr uint32_t bigEndianMagic = 0x377f0683;
constexpr uint32_t formatVersion = 3007000;
constexpr size_t headerSize = 32;
constexpr size_t frameHeaderSize = 24;
constexpr uint32_t minPageSize = 512;
constexpr uint32_t maxPageSize = 65536;

uint32_t BigEndianAt(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

uint32_t LittleEndianAt(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

struct Checksum {
    uint32_t first = 0;
    uint32_t second = 0;

    bool operator==(const Checksum&) const = default;
};

/// SQLite's running sum over pairs of words, which it reads in the byte order that the magic number names.
Checksum Add(Checksum sum, std::string_view bytes, bool isBigEndian)
{
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        const uint32_t x0 = isBigEndian ? BigEndianAt(bytes, at) : LittleEndianAt(bytes, at);
        const uint32_t x1 = isBigEndian ? BigEndianAt(bytes, at + 4) : LittleEndianAt(bytes, at + 4);
        sum.first += x0 + sum.second;
        sum.second += x1 + sum.first;
    }
    return sum;
}

Checksum StoredAt(std::string_view bytes, size_t at)
{
    return {BigEndianAt(bytes, at), BigEndianAt(bytes, at + 4)};
}

struct Log {
    std::string_view bytes;
    bool isBigEndian = false;
    size_t frameSize = 0;
    size_t frameCount = 0;
    uint32_t salt1 = 0;
    uint32_t salt2 = 0;
    Checksum headerSum;

    std::string_view Frame(size_t index) const { return bytes.substr(headerSize + index * frameSize, frameSize); }

    Checksum StoredBefore(size_t index) const { return index == 0 ? headerSum : StoredAt(Frame(index - 1), 16); }

    /// The last frame of a transaction gives the size of the file after it.
    bool IsCommit(size_t index) const { return BigEndianAt(Frame(index), 4) != 0; }

    /// Whether a frame belongs to this log and sums correctly from the checksum stored before it.
    bool IsWhole(size_t index) const
    {
        const std::string_view frame = Frame(index);
        if (BigEndianAt(frame, 8) != salt1 || BigEndianAt(frame, 12) != salt2)
            return false;
        const Checksum sum =
            Add(Add(StoredBefore(index), frame.substr(0, 8), isBigEndian), frame.substr(frameHeaderSize), isBigEndian);
        return sum == StoredAt(frame, 16);
    }
};

/// None when the header itself is damaged.
std::optional<Log> ReadHeader(std::string_view bytes)
{
    if (bytes.size() < headerSize)
        return {};
    const uint32_t magic = BigEndianAt(bytes, 0);
    const uint32_t pageSize = BigEndianAt(bytes, 8);
    const bool isPowerOfTwo = (pageSize & (pageSize - 1)) == 0;
    if ((magic != littleEndianMagic && magic != bigEndianMagic) || BigEndianAt(bytes, 4) != formatVersion ||
        pageSize < minPageSize || pageSize > maxPageSize || !isPowerOfTwo)
        return {};
    Log log{bytes, magic == bigEndianMagic, frameHeaderSize + pageSize};
    log.frameCount = (bytes.size() - headerSize) / log.frameSize;
    log.salt1 = BigEndianAt(bytes, 16);
    log.salt2 = BigEndianAt(bytes, 20);
    log.headerSum = StoredAt(bytes, 24);
    if (Add({}, bytes.substr(0, 24), log.isBigEndian) != log.headerSum)
        return {};
    return log;
}

} // namespace

bool HoldsDamage(std::string_view bytes)
{
    if (bytes.empty())
        return false;
    // SQLite writes the header in one piece, so a kill cannot tear it.
    const std::optional<Log> log = ReadHeader(bytes);
    if (!log)
        return true;

    size_t end = 0;
    while (end < log->frameCount && log->IsWhole(end))
        ++end;
    // Frames from an earlier use of the file carry other salts. Those of a transaction that failed may follow the end
    // whole, but without the commit that only a finished transaction writes. A whole commit frame past the end was
    // written after it, and its transaction is lost.
    for (size_t later = end + 1; later < log->frameCount; ++later) {
        if (log->IsCommit(later) && log->IsWhole(later))
            return true;
    }
    return false;
}

} // namespace engine::WriteAheadLog
