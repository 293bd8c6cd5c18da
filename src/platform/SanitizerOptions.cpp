// The address sanitizer reads these at start-up; in any other build nothing calls them.

#include <dlfcn.h>

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Every test is a process that boots the game, and at the default sizes it spends half its time touching new pages.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32:detect_stack_use_after_return=0:malloc_context_size=8";
}

/// Fontconfig keeps offsets in place of pointers, so what it holds looks lost. SDL unloads D-Bus without closing it.
/// The software renderer leaves two blocks of its own unfreed at the context's end once pictures are drawn with their
/// hues turned; its library has no symbols that would tell its allocations apart, so all of them are passed over.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The leak checker finds what a library still holds by reading the library's globals, which it cannot do once the
/// library is unloaded, nor can it then name the code that allocated. The graphics driver is unloaded when the window's
/// display closes, and everything it keeps would show up as an unnamed leak. So this build never unloads a library,
/// as dlclose is always free to do.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}
#endif
#endif
