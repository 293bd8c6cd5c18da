#pragma once

#include <string_view>

/// The log in which SQLite keeps the latest transactions until it moves them into the file. SQLite itself reads a log
/// only as far as its first frame that fails its checksum, and drops the rest without a word.
namespace engine::WriteAheadLog {

/// True when the log holds something that SQLite will drop although it was written whole: a damaged header, or a frame
/// that fails its checksum while a later commit of the same log shows that the writing went on past it. A kill leaves
/// at most its last transaction unfinished, and that is no damage.
bool HoldsDamage(std::string_view bytes);

} // namespace engine::WriteAheadLog
