/*
 * Starts a notify-send process for a notification and remembers its id, so that a later call can
 * collect it once it has ended.
 */
#include "platform/desktop/DesktopNotifier.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

void DesktopNotifier::Show(const std::string& title, const std::string& message)
{
    // waitpid gives 0 while the child is running. Any other result drops it from the list; ended
    // children would otherwise remain as zombies.
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The "--" lets a title begin with a dash without being read as an option.
    const char* const arguments[] = {"notify-send", "--", title.c_str(), message.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) == 0)
        running.push_back(child);
    else
        Log::Warning("this desktop cannot show notifications");
}

} // namespace engine
