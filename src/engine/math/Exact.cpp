/*
 * Computes sines and powers in pairs of doubles, then rounds them and tells whether the error
 * bound leaves a single possible result. `SinRounding` subtracts quarter turns and sums a series;
 * `PowRounding` forms e^(exponent * log base) through `PowerOf`, `Log` and `Exp`, whose tables
 * keep their series short. Arguments outside the supported ranges go to the standard library and
 * are marked as not certain. `ExactSin` and `ExactPow` drop that mark. The pair arithmetic needs
 * IEEE doubles, rounded to nearest, and expressions evaluated as written: options that reorder
 * them, such as fast-math, would cancel the error terms.
 */
#include "engine/math/Exact.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

/// An unevaluated sum of two doubles, which carries about 106 bits.
struct DD {
    // `hi` is the sum rounded to a double, and `lo` is what that rounding left over, at most half
    // a unit in the last place of `hi`.
    double hi = 0, lo = 0;
};

// Gives the rounded sum and its exact rounding error, whichever operand is larger. `back` is the
// part of b that reached the sum. For 1 and 2^-60 the sum is 1 and `back` is 0, so the second part
// keeps the whole 2^-60.
DD TwoSum(double a, double b)
{
    const double sum = a + b;
    const double back = sum - a;
    return {sum, (a - (sum - back)) + (b - back)};
}

/// When |a| >= |b|.
DD FastTwoSum(double a, double b)
{
    const double sum = a + b;
    // The part of b that reached the sum is exact only if a is not the smaller operand; with the
    // order reversed, the error term could itself be rounded.
    return {sum, b - (sum - a)};
}

DD TwoProduct(double a, double b)
{
    constexpr double splitter = 134217729; // 2^27 + 1
    const double product = a * b;
    const double ta = splitter * a, tb = splitter * b;
    // Multiplying by the splitter and subtracting back cuts each factor into two halves of at most
    // 26 bits, so the four partial products are exact. Adding them to -`product` from the largest
    // to the smallest leaves exactly its rounding error. A factor near the largest double
    // overflows in the split and makes the error term NaN.
    const double aHi = ta - (ta - a), aLo = a - aHi;
    const double bHi = tb - (tb - b), bLo = b - bHi;
    return {product, ((aHi * bHi - product) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

DD operator-(DD x)
{
    return {-x.hi, -x.lo};
}

DD operator+(DD x, DD y)
{
    // The errors of both the high and the low sums are kept and folded in one after the other.
    // This costs more than a single pass, but keeps the result accurate when x and y have opposite
    // signs and nearly cancel, as they do in the range reductions.
    const DD high = TwoSum(x.hi, y.hi);
    const DD low = TwoSum(x.lo, y.lo);
    DD sum = FastTwoSum(high.hi, high.lo + low.hi);
    return FastTwoSum(sum.hi, sum.lo + low.lo);
}

DD operator*(DD x, DD y)
{
    const DD product = TwoProduct(x.hi, y.hi);
    // x.lo * y.lo is left out because it is below 2^-106 of the product.
    return FastTwoSum(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

DD operator*(DD x, double y)
{
    const DD product = TwoProduct(x.hi, y);
    return FastTwoSum(product.hi, product.lo + x.lo * y);
}

DD operator/(DD x, DD y)
{
    // Long division with three quotient digits, each a double, taken from what the digits before
    // it left over. For 1 / 3 the first digit is the double nearest to a third, `rest` is 2^-54,
    // and the second digit is a third of that.
    const double first = x.hi / y.hi;
    const DD rest = x + -(y * first);
    const double second = rest.hi / y.hi;
    const DD last = rest + -(y * second);
    return FastTwoSum(first, second) + DD{last.hi / y.hi};
}

DD Scaled(DD x, int exponent)
{
    return {std::ldexp(x.hi, exponent), std::ldexp(x.lo, exponent)};
}

/// Whether every value within `error` of `x` rounds to the same double.
Rounding Rounded(DD x, double error)
{
    // Renormalised first, so that `sum.hi` is the nearest double. If adding either end of the
    // error interval moves away from it, a halfway point is too close to call. With hi = 1, lo =
    // 2^-53 - 2^-110 and an error of 2^-100, the upper end passes the halfway point at 1 + 2^-53,
    // and the result is not certain.
    const DD sum = FastTwoSum(x.hi, x.lo);
    const double below = sum.hi + (sum.lo - error), above = sum.hi + (sum.lo + error);
    return {sum.hi, below == sum.hi && above == sum.hi};
}

// Entry n is 1 / n!. The highest index read is 30, by the last cosine term: 2 * 15 + 0.
constexpr DD inverseFactorials[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p-1, 0x0.0p+0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143},
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},
    {0x1.3932c5047d60ep-108, 0x1.832b7b530a627p-162},
    {0x1.434d2e783f5bcp-113, 0x1.0b87b91be9affp-167},
};
// Has 129 entries, not 128: a mantissa just below 2 is nearest to step 128, whose entry is log 2.
constexpr DD logOfSteps[] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.fe02a6b106789p-8, -0x1.e44b7e3711ebfp-67},
    {0x1.fc0a8b0fc03e4p-7, -0x1.83092c59642a1p-62},
    {0x1.7b91b07d5b11bp-6, -0x1.5b602ace3a510p-60},
    {0x1.f829b0e783300p-6, 0x1.33e3f04f1ef23p-60},
    {0x1.39e87b9febd60p-5, -0x1.5bfa937f551bbp-59},
    {0x1.77458f632dcfcp-5, 0x1.18d3ca87b9296p-59},
    {0x1.b42dd711971bfp-5, -0x1.eb9759c130499p-60},
    {0x1.f0a30c01162a6p-5, 0x1.85f325c5bbacdp-59},
    {0x1.16536eea37ae1p-4, -0x1.79da3e8c22cdap-60},
    {0x1.341d7961bd1d1p-4, -0x1.b599f227becbbp-58},
    {0x1.51b073f06183fp-4, 0x1.a49e39a1a8be4p-58},
    {0x1.6f0d28ae56b4cp-4, -0x1.906d99184b992p-58},
    {0x1.8c345d6319b21p-4, -0x1.4a697ab3424a9p-61},
    {0x1.a926d3a4ad563p-4, 0x1.942f48aa70ea9p-58},
    {0x1.c5e548f5bc743p-4, 0x1.5d617ef8161b1p-60},
    {0x1.e27076e2af2e6p-4, -0x1.61578001e0162p-60},
    {0x1.fec9131dbeabbp-4, -0x1.5746b9981b36cp-58},
    {0x1.0d77e7cd08e59p-3, 0x1.9a5dc5e9030acp-57},
    {0x1.1b72ad52f67a0p-3, 0x1.483023472cd74p-58},
    {0x1.29552f81ff523p-3, 0x1.301771c407dbfp-57},
    {0x1.371fc201e8f74p-3, 0x1.de6cb62af18a0p-58},
    {0x1.44d2b6ccb7d1ep-3, 0x1.9f4f6543e1f88p-57},
    {0x1.526e5e3a1b438p-3, -0x1.746ff8a470d3ap-57},
    {0x1.5ff3070a793d4p-3, -0x1.bc60efafc6f6ep-58},
    {0x1.6d60fe719d21dp-3, -0x1.caae268ecd179p-57},
    {0x1.7ab890210d909p-3, 0x1.be36b2d6a0608p-59},
    {0x1.87fa06520c911p-3, -0x1.bf7fdbfa08d9ap-57},
    {0x1.9525a9cf456b4p-3, 0x1.d904c1d4e2e26p-57},
    {0x1.a23bc1fe2b563p-3, 0x1.93711b07a998cp-59},
    {0x1.af3c94e80bff3p-3, -0x1.398cff3641985p-58},
    {0x1.bc286742d8cd6p-3, 0x1.4fce744870f55p-58},
    {0x1.c8ff7c79a9a22p-3, -0x1.4f689f8434012p-57},
    {0x1.d5c216b4fbb91p-3, 0x1.6e443597e4d40p-57},
    {0x1.e27076e2af2e6p-3, -0x1.61578001e0162p-59},
    {0x1.ef0adcbdc5936p-3, 0x1.48637950dc20dp-57},
    {0x1.fb9186d5e3e2bp-3, -0x1.caaae64f21acbp-57},
    {0x1.0402594b4d041p-2, -0x1.28ec217a5022dp-57},
    {0x1.0a324e27390e3p-2, 0x1.7dcfde8061c03p-56},
    {0x1.1058bf9ae4ad5p-2, 0x1.89fa0ab4cb31dp-58},
    {0x1.1675cababa60ep-2, 0x1.ce63eab883717p-61},
    {0x1.1c898c16999fbp-2, -0x1.0e5c62aff1c44p-60},
    {0x1.22941fbcf7966p-2, -0x1.76f5eb09628afp-56},
    {0x1.2895a13de86a3p-2, 0x1.7ad24c13f040ep-56},
    {0x1.2e8e2bae11d31p-2, -0x1.8f4cdb95ebdf9p-56},
    {0x1.347dd9a987d55p-2, -0x1.4dd4c580919f8p-57},
    {0x1.3a64c556945eap-2, -0x1.c68651945f97cp-57},
    {0x1.404308686a7e4p-2, -0x1.0bcfb6082ce6dp-56},
    {0x1.4618bc21c5ec2p-2, 0x1.f42decdeccf1dp-56},
    {0x1.4be5f957778a1p-2, -0x1.259b35b04813dp-57},
    {0x1.51aad872df82dp-2, 0x1.3927ac19f55e3p-59},
    {0x1.5767717455a6cp-2, 0x1.526adb283660cp-56},
    {0x1.5d1bdbf5809cap-2, 0x1.4236383dc7fe1p-56},
    {0x1.62c82f2b9c795p-2, 0x1.7b7af915300e5p-57},
    {0x1.686c81e9b14afp-2, -0x1.ddea0f7f58e3dp-57},
    {0x1.6e08eaa2ba1e4p-2, -0x1.cfb1b39ca3a0fp-56},
    {0x1.739d7f6bbd007p-2, -0x1.8c76ceb014b04p-56},
    {0x1.792a55fdd47a2p-2, 0x1.f057691fe9ed7p-56},
    {0x1.7eaf83b82afc3p-2, 0x1.92ce979ed2950p-56},
    {0x1.842d1da1e8b17p-2, 0x1.24ec519784676p-56},
    {0x1.89a3386c1425bp-2, -0x1.29639dfbbf0fbp-56},
    {0x1.8f11e873662c7p-2, 0x1.f85da755a61a3p-56},
    {0x1.947941c2116fbp-2, -0x1.16cc8bae0bbe4p-56},
    {0x1.99d958117e08bp-2, -0x1.a2b6889dc3e72p-57},
    {0x1.9f323ecbf984cp-2, -0x1.a92e513217f5cp-59},
    {0x1.a484090e5bb0ap-2, 0x1.5fe535b875a75p-57},
    {0x1.a9cec9a9a084ap-2, -0x1.cadec02b436afp-56},
    {0x1.af1293247786bp-2, 0x1.133844a15dc28p-58},
    {0x1.b44f77bcc8f63p-2, -0x1.cd04495459c78p-56},
    {0x1.b9858969310fbp-2, 0x1.663ec53e23bc4p-56},
    {0x1.beb4d9da71b7cp-2, -0x1.0f3c590a887cap-59},
    {0x1.c3dd7a7cdad4dp-2, 0x1.cecf052dea69bp-56},
    {0x1.c8ff7c79a9a22p-2, -0x1.4f689f8434012p-56},
    {0x1.ce1af0b85f3ebp-2, 0x1.edf4af2ab4267p-56},
    {0x1.d32fe7e00ebd5p-2, 0x1.877b232fafa37p-56},
    {0x1.d83e7258a2f3ep-2, 0x1.41456e8bb2511p-56},
    {0x1.dd46a04c1c4a1p-2, -0x1.0467656d8b892p-56},
    {0x1.e24881a7c6c26p-2, 0x1.cbd8f45954a46p-58},
    {0x1.e744261d68788p-2, -0x1.c825c90c344b9p-58},
    {0x1.ec399d2468cc0p-2, 0x1.75cee53f35397p-58},
    {0x1.f128f5faf06edp-2, -0x1.328df13bb38c3p-56},
    {0x1.f6123fa7028acp-2, 0x1.8515b0f2db341p-56},
    {0x1.faf588f78f31fp-2, -0x1.328260d8abca0p-57},
    {0x1.ffd2e0857f498p-2, 0x1.565f40d9321afp-56},
    {0x1.02552a5a5d0ffp-1, -0x1.cb1cb51408c00p-56},
    {0x1.04bdf9da926d2p-1, 0x1.97f304022c9dfp-55},
    {0x1.0723e5c1cdf40p-1, 0x1.395e58e2445bbp-55},
    {0x1.0986f4f573521p-1, -0x1.1b8095ac02f01p-55},
    {0x1.0be72e4252a83p-1, -0x1.259da11330801p-55},
    {0x1.0e44985d1cc8cp-1, -0x1.22a3442d2d384p-58},
    {0x1.109f39e2d4c97p-1, -0x1.0e09b27a4373ap-60},
    {0x1.12f719593efbcp-1, 0x1.4c048c671f435p-55},
    {0x1.154c3d2f4d5eap-1, -0x1.59c33171a6876p-55},
    {0x1.179eabbd899a1p-1, -0x1.00e7c6417e0b4p-55},
    {0x1.19ee6b467c96fp-1, -0x1.9d1a11443f10cp-56},
    {0x1.1c3b81f713c25p-1, -0x1.0dac1c4c810e9p-55},
    {0x1.1e85f5e7040d0p-1, 0x1.ef62cd2f9f1e3p-56},
    {0x1.20cdcd192ab6ep-1, -0x1.b2bf0bc229014p-55},
    {0x1.23130d7bebf43p-1, -0x1.f48725e374d6ep-55},
    {0x1.2555bce98f7cbp-1, 0x1.e021d6d6881e7p-56},
    {0x1.2795e1289b11bp-1, -0x1.487c0c246978ep-57},
    {0x1.29d37fec2b08bp-1, -0x1.bd1949a2d1982p-56},
    {0x1.2c0e9ed448e8cp-1, -0x1.1a158f3917586p-55},
    {0x1.2e47436e40268p-1, 0x1.0150861a4886bp-55},
    {0x1.307d7334f10bep-1, 0x1.fb590a1f566dap-57},
    {0x1.32b1339121d71p-1, 0x1.902ab5b3d916bp-56},
    {0x1.34e289d9ce1d3p-1, 0x1.6eb92d885ce4fp-57},
    {0x1.37117b54747b6p-1, -0x1.d117edbdd9103p-56},
    {0x1.393e0d3562a1ap-1, -0x1.58eef67f2483ap-55},
    {0x1.3b68449fffc23p-1, -0x1.41c484f9e9b26p-55},
    {0x1.3d9026a7156fbp-1, -0x1.6fef670bd4b62p-55},
    {0x1.3fb5b84d16f42p-1, 0x1.6d3a754172aefp-55},
    {0x1.41d8fe84672aep-1, 0x1.9192f30bd1806p-55},
    {0x1.43f9fe2f9ce67p-1, 0x1.e9c9ee6d83b86p-55},
    {0x1.4618bc21c5ec2p-1, 0x1.f42decdeccf1dp-55},
    {0x1.48353d1ea88dfp-1, 0x1.cf57a2ecc07f4p-55},
    {0x1.4a4f85db03ebbp-1, 0x1.13dfa3d3761b6p-60},
    {0x1.4c679afccee3ap-1, -0x1.3a5c4c8b39e41p-55},
    {0x1.4e7d811b75bb1p-1, -0x1.8d3d9ea6e9ea9p-55},
    {0x1.50913cc01686bp-1, 0x1.2f2ce96c2d5b1p-55},
    {0x1.52a2d265bc5abp-1, -0x1.1883750ea4d0ap-57},
    {0x1.54b2467999498p-1, -0x1.5baaf5d2f09f4p-55},
    {0x1.56bf9d5b3f399p-1, 0x1.0471885cd8ff3p-55},
    {0x1.58cadb5cd7989p-1, 0x1.849792ec98458p-56},
    {0x1.5ad404c359f2dp-1, -0x1.35955683f7196p-59},
    {0x1.5cdb1dc6c1765p-1, -0x1.cc2470e8a3df4p-55},
    {0x1.5ee02a9241675p-1, 0x1.c358257f49082p-55},
    {0x1.60e32f44788d9p-1, -0x1.ac1bb52fa589bp-56},
    {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56},
};
// Has 64 entries, for j from 0 to 63, so an index must be reduced to that range even when the
// exponent is negative.
constexpr DD twoToSteps[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};
// Entry j is 1 / (2j + 1), the coefficient of s^(2j + 1) in the series of atanh(s).
constexpr DD oddInverses[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},
    {0x1.af286bca1af28p-5, 0x1.af286bca1af28p-59},
    {0x1.8618618618618p-5, 0x1.8618618618618p-59},
    {0x1.642c8590b2164p-5, 0x1.642c8590b2164p-60},
};

// Pi / 2 as a sum of four doubles of falling size, since a pair alone would lose bits when
// multiplied by a large number of quarter turns.
constexpr double halfPiParts[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110,
                                  0x1.4cf98e804177dp-164};
constexpr double twoOverPi = 0x1.45f306dc9c883p-1;
constexpr DD ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// The part of log 2 that comes after the pair. The multiples taken of it reach about a thousand,
// which would enlarge the pair's own error by some ten bits.
constexpr double ln2Low = 0x1.7b57a079a1934p-111;
/// The steps of the tables: `logOfSteps` holds log(1 + i / 128), `twoToSteps` 2^(j / 64).
constexpr int logSteps = 128, expSteps = 64;
constexpr double stepsPerLn2 = 0x1.71547652b82fep+6;
/// Far enough that a term falls below 2^-106 of the sum.
constexpr int sinTerms = 15, cosTerms = 16, atanhTerms = 6, expTerms = 11;

/// The sum over j of (-1)^j z^j / (2j + first)!.
DD AlternatingSeries(DD z, int first, int terms)
{
    const auto coefficient = [first](int j) {
        const DD value = inverseFactorials[2 * j + first];
        return j % 2 == 0 ? value : -value;
    };
    // Horner's scheme, starting from the smallest coefficient. The callers keep z below 1, so the
    // rounding errors of the early steps shrink with each multiplication. With `first` = 1 the sum
    // is 1 - z/3! + z^2/5! and so on, which is sin(x) / x for z = x^2.
    DD sum = coefficient(terms - 1);
    for (int j = terms - 2; j >= 0; --j)
        sum = sum * z + coefficient(j);
    return sum;
}

/// For 1 <= m < 2.
DD LogOfMantissa(double m)
{
    // Picks the table step nearest to m, so that the series has to cover only a small distance.
    // For m = 1.3 the step is 38 and the centre 1.296875.
    const int step = static_cast<int>(std::floor((m - 1) * logSteps + 0.5));
    const double centre = 1 + static_cast<double>(step) / logSteps;
    // Uses log(m) = log(centre) + 2 atanh(s) with s = (m - centre) / (m + centre). The two are so
    // close that the difference is exact, but the sum may need more bits than a double has, hence
    // `TwoSum`. |s| stays within 1/512, which is why six terms are enough.
    const DD s = DD{m - centre} / TwoSum(m, centre);
    const DD squared = s * s;
    DD sum = oddInverses[atanhTerms - 1];
    for (int j = atanhTerms - 2; j >= 0; --j)
        sum = sum * squared + oddInverses[j];
    return logOfSteps[step] + s * sum * 2.0;
}

/// For |x| up to about 710; gives the mantissa of e^x, and its power of two apart.
DD Exp(DD x, int& twos)
{
    // Splits x into a whole number of steps of log(2) / 64 and a rest of at most about 0.0054. For
    // x = 1 that is 92 steps, which are one doubling and table entry 28, and a rest of about
    // 0.0036 for the series.
    const double steps = std::floor(x.hi * stepsPerLn2 + 0.5);
    // Dividing by 64 is exact in binary, so no bits of log 2 are lost. All three parts are needed
    // because `steps` can reach about 65,000, and the error in log 2 is multiplied by it.
    const double stepHi = ln2.hi / expSteps, stepLo = ln2.lo / expSteps, stepLowest = ln2Low / expSteps;
    const DD multiple = TwoProduct(stepHi, steps) + TwoProduct(stepLo, steps) + DD{stepLowest * steps};
    const DD reduced = x + -multiple;
    DD sum = inverseFactorials[expTerms - 1];
    for (int n = expTerms - 2; n >= 0; --n)
        sum = sum * reduced + inverseFactorials[n];
    const auto wholeSteps = static_cast<int>(steps);
    // Rounds the quotient down, where integer division would round towards zero, so that the table
    // index below is never negative. For -1 step this gives -1 and index 63; for -64 steps it
    // gives -1 and index 0.
    const int whole = wholeSteps >= 0 ? wholeSteps / expSteps : -((expSteps - 1 - wholeSteps) / expSteps);
    twos = whole;
    return sum * twoToSteps[wholeSteps - whole * expSteps];
}

/// The natural logarithm of a finite, positive number; the last one is kept, since powers come in runs of one base.
DD Log(double x)
{
    // The starting pair is already right, as log(1) is 0. Each thread has its own pair, so another
    // thread cannot replace the number between the comparison and the return.
    thread_local double lastX = 1;
    thread_local DD lastLog{};
    if (x == lastX)
        return lastLog;
    int twos = 0;
    // `frexp` gives a fraction in 0.5..1, but `LogOfMantissa` wants 1..2, so the fraction is
    // doubled and the exponent lowered by one. For 10 it gives 0.625 and 4, which become 1.25 and
    // 3.
    const double mantissa = std::frexp(x, &twos) * 2;
    const double binaryExponent = static_cast<double>(twos - 1);
    lastLog = LogOfMantissa(mantissa) + ln2 * binaryExponent + DD{ln2Low * binaryExponent};
    lastX = x;
    return lastLog;
}

/// A power: a mantissa near 1, its power of two apart, and a bound on the mantissa's absolute error.
struct Power {
    DD mantissa;
    int twos = 0;
    double error = 0;
    /// Beyond the largest double.
    bool isOverflow = false;
};

/// Powers of e that lie safely in the range of normal doubles, and one that lies safely beyond it.
constexpr double largestExponent = 709.78, smallestExponent = -708, overflowingExponent = 709.79;

std::optional<Power> PowerOf(double base, double exponent)
{
    // Written as !(base > 0) so that NaN is turned away together with zero and negative bases. An
    // empty result tells the callers to ask the library, which has the rules for these cases.
    if (!(base > 0) || !std::isfinite(base) || !std::isfinite(exponent))
        return {};
    const DD power = Log(base) * exponent;
    Power result;
    if (power.hi > overflowingExponent) {
        result.isOverflow = true;
        return result;
    }
    // The largest double is about e^709.7827, so the narrow gap up to `overflowingExponent` is
    // left to the library, as are results near or below the smallest normal double. The negated
    // test also catches NaN, which an exponent such as 1e308 produces when `TwoProduct` splits it.
    if (!(power.hi > smallestExponent && power.hi < largestExponent))
        return {};
    result.mantissa = Exp(power, result.twos);
    // Each step keeps 2^-104 of its value; the power's absolute error passes to the result as a relative one.
    result.error = std::abs(result.mantissa.hi) * (0x1p-98 + std::abs(power.hi) * 0x1p-103);
    return result;
}

} // namespace

Rounding SinRounding(double x)
{
    // The negated test sends NaN to the library too. The limit also keeps `quarter` a whole number
    // that a double holds exactly.
    if (!(std::abs(x) < 0x1p31))
        return {std::sin(x), false};
    // The nearest number of quarter turns, so the rest lies within about pi / 4 of zero. For x = 3
    // it is 2, the rest is 3 - pi, or about -0.1416, and the negated sine of that is 0.1411.
    const double quarter = std::floor(x * twoOverPi + 0.5);
    DD reduced{x};
    // The first part cancels most of x; the smaller ones then restore the bits that the rounded
    // value of pi / 2 lacks. They must be taken in this order.
    for (const double part : halfPiParts)
        reduced = reduced + -TwoProduct(quarter, part);

    // The mask gives the quarter modulo 4 for negative numbers as well: -1 becomes 3. Odd quarters
    // turn the sine into a cosine, and quarters 2 and 3 change its sign.
    const auto turn = static_cast<int64_t>(quarter) & 3;
    const DD squared = reduced * reduced;
    DD value =
        turn % 2 == 0 ? AlternatingSeries(squared, 1, sinTerms) * reduced : AlternatingSeries(squared, 0, cosTerms);
    if (turn >= 2)
        value = -value;
    // Zero is handled apart because the absolute error term below would make even the exact sine
    // of 0 uncertain. No other double is a multiple of pi, so a zero reached from one is not
    // certain.
    if (value.hi == 0)
        return {0, x == 0};
    // The reduction leaves an absolute error below 2^-120; the series and the arithmetic one of 2^-100 of the value.
    return Rounded(value, std::abs(value.hi) * 0x1p-100 + 0x1p-120);
}

Rounding PowRounding(double base, double exponent)
{
    // These results are exact, and hold even when the other argument is NaN, as with `std::pow`.
    if (exponent == 0 || base == 1)
        return {1, true};
    const std::optional<Power> power = PowerOf(base, exponent);
    if (!power)
        return {std::pow(base, exponent), false};
    if (power->isOverflow)
        return {HUGE_VAL, true};
    const Rounding mantissa = Rounded(power->mantissa, power->error);
    // Scaling by a power of two is exact while the result is normal, so the rounding decided on
    // the mantissa still stands. A subnormal result would be rounded a second time, which is why
    // the flag also asks for a normal value.
    const double value = std::ldexp(mantissa.value, power->twos);
    return {value, mantissa.isCertain && std::isnormal(value)};
}

double ExactSin(double x)
{
    return SinRounding(x).value;
}

double ExactPow(double base, double exponent)
{
    return PowRounding(base, exponent).value;
}

Rounding PowRounding(float base, float exponent)
{
    if (exponent == 0 || base == 1)
        return {1, true};
    const std::optional<Power> power = PowerOf(base, exponent);
    if (!power)
        return {std::pow(base, exponent), false};
    if (power->isOverflow)
        return {HUGE_VAL, true};
    // Rounded once, straight from the double-double: the halfway points between floats are doubles.
    const DD value = Scaled(FastTwoSum(power->mantissa.hi, power->mantissa.lo), power->twos);
    // The bound belongs to the mantissa, so it is scaled by the same power of two as the value
    // before the two are compared.
    const double error = std::ldexp(power->error, power->twos);
    const auto nearest = static_cast<float>(value.hi);
    // The midpoints to the two neighbouring floats. A float has 24 bits, so a midpoint needs only
    // one more and is exact in a double.
    const double halfwayUp = (static_cast<double>(nearest) + std::nextafter(nearest, HUGE_VALF)) / 2;
    const double halfwayDown = (static_cast<double>(nearest) + std::nextafter(nearest, -HUGE_VALF)) / 2;
    // `nearest` was rounded from `hi` alone, so `lo` can still tip the choice. With hi = 1 + 2^-24
    // and lo = 2^-80, the tie rounds to 1, but `overUp` is 2^-80, and the next float up is
    // returned. The midpoint is subtracted from `hi` first, since adding `lo` to `hi` directly
    // would lose it.
    const double overUp = (value.hi - halfwayUp) + value.lo, underDown = (value.hi - halfwayDown) + value.lo;
    // Certain only if the value is further from both midpoints than the error bound, so that no
    // value within the bound would round to another float.
    const bool isCertain = std::abs(overUp) > error && std::abs(underDown) > error && std::isnormal(nearest);
    if (overUp > 0)
        return {std::nextafter(nearest, HUGE_VALF), isCertain};
    if (underDown < 0)
        return {std::nextafter(nearest, -HUGE_VALF), isCertain};
    return {nearest, isCertain};
}

float ExactPow(float base, float exponent)
{
    // The value is already a float held in a double, so the cast does not round it again.
    return static_cast<float>(PowRounding(base, exponent).value);
}

} // namespace engine
