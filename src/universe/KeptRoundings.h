#pragma once

#include <span>

namespace outgrow {

/// The sines and powers of a universe's numbers. They round correctly and so come out alike with every maths
/// library, except where the library that the game used before rounded otherwise on a value that a universe already
/// had: there the universe keeps that value. Only the sine of the seed and the double-precision powers had such
/// values; tools/universes finds them, and writes the tables.
namespace KeptRoundings {

double SinOfSeed(int seed);
double Pow(double base, double exponent);

/// A sine that the earlier library rounded one step away from ours, up or down.
struct KeptSine {
    int seed;
    bool isUp;
};
/// A power that the earlier library rounded otherwise.
struct KeptPower {
    double base, exponent, value;
};
std::span<const KeptSine> KeptSines();
std::span<const KeptPower> KeptPowers();

} // namespace KeptRoundings

} // namespace outgrow
