#pragma once

namespace outgrow::digest {

#include <string>

/// Compares the game's sines and powers with this machine's maths library for every input that a universe can ask
/// of them, and tells how many values change and how many roundings are unproven; fails on either. With a folder,
/// it writes there the tables of the values to keep, those where our correctly rounded value and the library's
/// differ. Takes minutes: it takes the sine of every universe number.
int CheckMaths(const std::string& writeTo);

} // namespace outgrow::digest
