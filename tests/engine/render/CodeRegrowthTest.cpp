#include "engine/render/CodeRegrowth.h"

namespace engine {
namespace {

constexpr size_t base = size_t(100) << 20;
constexpr size_t enough = CodeRegrowth::enough;

TEST(CodeRegrowthTest, AsksAsSoonAsTheCodeHasGrownBackByEnough)
{
    CodeRegrowth regrowth;
    regrowth.Restart(base);
    // Each frame's reading, and whether it asks for a hand-back there.
    const std::pair<size_t, bool> readings[] = {
        {base + enough / 4, false}, // too little to be worth it
        {base + enough - 1, false}, // still less than enough
        {base + enough * 2, true},  // a frame's compiles brought it back: the next frame hands it back, even while
                                    // compiles go on, since a frame that holds it is a frame with it resident
        {base + enough * 5, true},  // and it keeps asking until it is restarted
    };
    for (size_t reading = 0; reading < std::size(readings); ++reading)
        EXPECT_EQ(regrowth.ShouldHandBack(readings[reading].first), readings[reading].second) << "reading " << reading;

    // The hand-back left other files' pages resident: they do not count again.
    const size_t left = base + enough / 2;
    regrowth.Restart(left);
    EXPECT_FALSE(regrowth.ShouldHandBack(left));
    EXPECT_FALSE(regrowth.ShouldHandBack(left + enough - 1));
    EXPECT_TRUE(regrowth.ShouldHandBack(left + enough));
}

} // namespace
} // namespace engine
