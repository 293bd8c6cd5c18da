#pragma once

namespace engine {

/// A value, and whether its error bound proves it to be the correctly rounded one.
struct Rounding {
    double value = 0;
    bool isCertain = false;
};

// Sines and powers that come out the same with every maths library and on every processor: they are worked out in
// double-double arithmetic with the four basic operations alone, which IEEE rounds exactly, and round correctly
// wherever `isCertain` says so. Inputs outside their domain go to the maths library.

/// For |x| below 2^31.
Rounding SinRounding(double x);
/// For a finite, positive base and a finite exponent.
Rounding PowRounding(double base, double exponent);
/// Rounded once, from the double-double power to single precision.
Rounding PowRounding(float base, float exponent);

double ExactSin(double x);
double ExactPow(double base, double exponent);
float ExactPow(float base, float exponent);

} // namespace engine
