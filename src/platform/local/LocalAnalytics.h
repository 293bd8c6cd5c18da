#pragma once

#include "engine/device/services/Analytics.h"
#include "platform/local/ServiceLine.h"

#include <filesystem>

namespace engine {

/// Writes events to a log on this machine. A full log replaces the one before it, so there are never more than two.
class LocalAnalytics : public Analytics {
public:
    static constexpr uintmax_t fullSize = 128 << 10;

    explicit LocalAnalytics(const std::filesystem::path& folder) : file(folder / "analytics.log") {}

    void Record(std::string_view event, std::string_view key, int value) override;

    const std::filesystem::path file;
    ServiceLine line;

private:
    void Append(const std::string& entry) const;
};

} // namespace engine
