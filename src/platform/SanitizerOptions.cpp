// The address sanitizer reads these at start-up; in any other build nothing calls them.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Every test is a process that boots the game, and at the default sizes it spends half its time touching new pages.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32:detect_stack_use_after_return=0:malloc_context_size=8";
}

/// Fontconfig keeps offsets in place of pointers, so what it holds looks lost. SDL unloads D-Bus without closing it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)
