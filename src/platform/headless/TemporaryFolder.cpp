/*
 * Ties a folder on disk to the life of an object.
 */
#include "platform/headless/TemporaryFolder.h"

#include <cstdlib>

namespace engine {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the unique name over the six X characters, so it needs a buffer of its own.
    std::string name = std::filesystem::temp_directory_path() / "headless-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

} // namespace engine
