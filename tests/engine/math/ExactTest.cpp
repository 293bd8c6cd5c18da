/*
 * Compares sines and powers with exact expected bits. SinRounding and PowRounding return a value
 * together with isCertain, which tells whether the rounding is proven, while ExactSin and ExactPow
 * return the bare value and also answer outside the proven range. Equality is meant literally
 * here, and a tolerance would defeat the tests.
 */
#include "engine/math/Exact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

// The correctly rounded values, worked out to 400 bits. Several are ones that a common maths library rounds the
// other way, which is how two devices come to disagree.
TEST(Exact, SinesOfWholeNumbersRoundCorrectly)
{
    // The hexadecimal literals state each double bit for bit. The last input, 2^31 - 1, is the
    // largest whole number before the limit checked further down.
    const struct {
        double x, sine;
    } cases[] = {
        {0, 0},
        {1, 0x1.aed548f090ceep-1},
        {653, -0x1.be93c06942ae9p-2},
        {-653, 0x1.be93c06942ae9p-2},
        {1253, 0x1.e6dad24ee50cdp-2},
        {13840, -0x1.eb23beeb367d1p-1},
        {999'999'999, -0x1.a3fb06c32730bp-2},
        {1'087'459'417, -0x1.6f69d6b51778cp-1},
        {1'100'000'000, 0x1.2a1d97d8b7f0ap-1},
        {2'147'483'647, -0x1.7328434159860p-1},
    };
    for (const auto& [x, sine] : cases) {
        const Rounding rounding = SinRounding(x);
        EXPECT_EQ(rounding.value, sine) << x;
        EXPECT_TRUE(rounding.isCertain) << x;
    }
}

TEST(Exact, PowersRoundCorrectlyInEitherPrecision)
{
    const struct {
        double base, exponent, power;
    } cases[] = {
        {0x1.1af49ffffffeep+0, 148, 0x1.4c324b2f40b16p+21},
        {0x1.95bb900000016p+0, 811, 0x1.c2ee483b32d42p+538},
        {0x1.20fb86000000cp+0, 466, 0x1.63bdfd3c6e0f3p+81},
        {0x1.8406010000000p+0, -0x1.2cccccc4ccccdp+5, 0x1.5b4a528472789p-23},
        {1.5, 0.5, 0x1.3988e1409212ep+0},
        {8, 3, 512},
        {2, -3, 0.125},
        {8, 1, 8},
        {5, 0, 1},
        {8, 1000, HUGE_VAL},
    };
    // Exact results such as 8^3 = 512 must count as certain too. 8^1000 is 2^3000, beyond the
    // range of a double, and is certainly infinite.
    for (const auto& [base, exponent, power] : cases) {
        const Rounding rounding = PowRounding(base, exponent);
        EXPECT_EQ(rounding.value, power) << base << '^' << exponent;
        EXPECT_TRUE(rounding.isCertain) << base << '^' << exponent;
    }
    // These results are rounded to float, which has its own halfway cases, so the double table
    // does not cover them.
    const struct {
        float base, exponent, power;
    } singles[] = {
        {8, 0x1.99999ap-3f, 0x1.8406p+0f},
        {0x1.8ccccc0p+0f, 34, 0x1.6950eep+21f},
        {0x1.94c584p+1f, 0x1.555556p-5f, 0x1.0c946cp+0f},
        {0x1.ccccccp+0f, 0x1.af286cp-5f, 0x1.080b1ep+0f},
    };
    for (const auto& [base, exponent, power] : singles) {
        EXPECT_EQ(ExactPow(base, exponent), power) << base << '^' << exponent;
        EXPECT_TRUE(PowRounding(base, exponent).isCertain) << base << '^' << exponent;
    }
}

TEST(Exact, LeavesWhatLiesOutsideItsDomainToTheLibrary)
{
    // 2^31 is the first value past the range, and the functions below must then agree with the
    // standard library.
    EXPECT_FALSE(SinRounding(0x1p31).isCertain);
    EXPECT_EQ(ExactSin(0x1p40), std::sin(0x1p40));
    // A negative base is never certain, yet ExactPow still gives 4 for a whole exponent and NaN
    // for a fractional one.
    EXPECT_FALSE(PowRounding(-2.0, 2.0).isCertain);
    EXPECT_EQ(ExactPow(-2.0, 2.0), 4);
    EXPECT_TRUE(std::isnan(ExactPow(-2.0, 0.5)));
    EXPECT_EQ(ExactPow(0.0, 2.0), 0);
}

} // namespace engine
