/*
 * Turns the command line into an `Options` value. Names and values are applied in pairs while more
 * than two arguments are left, and then exactly one must remain, the script. A bad value, an
 * unknown name or a missing script throws through `Fail`.
 */
#include "playtest/Options.h"

#include "playtest/Line.h"

namespace playtest {
namespace {

constexpr int maxScreenSide = 8192;

std::optional<glm::ivec2> SizeOf(const std::string& text)
{
    glm::ivec2 size{0};
    char extra = 0;
    // `%c` matches only when something follows the size, so "540x960a" gives 3 and is refused.
    // Five digits at most always fit an int.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // Clamping changes nothing only when both sides are within 1 to `maxScreenSide`.
    return isSize && size == glm::clamp(size, 1, maxScreenSide) ? std::optional(size) : std::nullopt;
}

void Apply(Options& options, std::string_view name, const std::string& value)
{
    const auto valid = [&](const auto& parsed) {
        if (!parsed)
            Fail("{} cannot be \"{}\"", name, value);
        return *parsed;
    };
    if (name == "--data") {
        options.facts.dataFolder = value;
        options.facts.cacheFolder = options.facts.dataFolder / "cache";
    } else if (name == "--clock")
        options.clock = valid(engine::DateTime::FromIsoText(value));
    else if (name == "--size")
        options.facts.screenSize = valid(SizeOf(value));
    else if (name == "--language")
        options.facts.language = valid(engine::LanguageNamed(value));
    else if (name == "--fixed-words")
        options.fixedWords = value;
    else
        Fail("there is no option {}\nusage: {}", name, Options::usage);
}

} // namespace

Options Options::Parse(std::span<char* const> arguments)
{
    Options options;
    for (; arguments.size() > 2; arguments = arguments.subspan(2))
        Apply(options, arguments[0], arguments[1]);
    // "--size 540x960" without a script leaves two arguments and ends here. A lone "-" passes.
    if (arguments.size() != 1 || std::string_view(arguments[0]).starts_with("--"))
        Fail("usage: {}", usage);
    options.script = arguments[0];
    return options;
}

} // namespace playtest
