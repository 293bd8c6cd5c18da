#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The system's way of passing something on to a friend. Nothing comes back.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// A picture that does not exist is left out.
    virtual void Share(const std::string& text, const std::string& link, const std::filesystem::path& picture) = 0;
};

} // namespace engine
