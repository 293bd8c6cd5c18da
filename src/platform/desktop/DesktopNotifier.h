#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

/// Shows notifications through the desktop's own program for that, without waiting for it.
class DesktopNotifier {
public:
    void Show(const std::string& title, const std::string& message);

private:
    std::vector<pid_t> running;
};

} // namespace engine
