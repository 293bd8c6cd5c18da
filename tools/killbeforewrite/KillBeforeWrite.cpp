// Loaded before the game with LD_PRELOAD, this ends the process with SIGKILL just before its Nth write to a file of
// saves (one whose name begins with "save."), N being KILL_BEFORE_WRITE, and says on the standard error which file
// that write was for. With N = 0 it only counts, and gives the count when the process ends. The soak uses it to stop
// the game at every write in turn.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long> writesToSaves{0};

struct CountAtExit {
    ~CountAtExit()
    {
        if (std::getenv("KILL_BEFORE_WRITE") && std::atol(std::getenv("KILL_BEFORE_WRITE")) == 0)
            std::fprintf(stderr, "writes to saves: %ld\n", writesToSaves.load());
    }
} countAtExit;

long KillAt()
{
    static const long at = [] {
        const char* text = std::getenv("KILL_BEFORE_WRITE");
        return text ? std::atol(text) : 0;
    }();
    return at;
}

std::string NameOf(int descriptor)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    const std::string path(target, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void CountWrite(int descriptor)
{
    if (KillAt() < 0 || descriptor <= STDERR_FILENO)
        return;
    const std::string name = NameOf(descriptor);
    if (name.rfind("save.", 0) != 0)
        return;
    if (++writesToSaves != KillAt())
        return;
    const std::string message = "killed before write " + std::to_string(KillAt()) + " to " + name + "\n";
    static const auto realWrite = Real<ssize_t (*)(int, const void*, size_t)>("write");
    realWrite(STDERR_FILENO, message.data(), message.size());
    kill(getpid(), SIGKILL);
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    CountWrite(descriptor);
    return real(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    CountWrite(descriptor);
    return real(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    CountWrite(descriptor);
    return real(descriptor, bytes, count, offset);
}
}
