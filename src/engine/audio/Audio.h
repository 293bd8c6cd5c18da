#pragma once

#include "engine/content/NamedEnum.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// Sources whose level is set together.
NAMED_ENUM(AudioGroup, Effects, Music);

/// The audio clock and the output. Sources play by the clock alone, so with no output open the game behaves just the
/// same, and nothing is decoded or mixed.
namespace Audio {

constexpr int sampleRate = 44100;
/// A group at this level or below is silent.
constexpr float silentDecibels = -80;

/// Seconds of sound played so far. It ignores the time scale.
double Clock();

float Level(AudioGroup group);
void SetLevel(AudioGroup group, float decibels);

/// Sends the sound to the sound card. Where there is none, the game runs silent.
void OpenSoundCard();
void CloseOutput();
/// Holds all sound where it is, while the application is in the background.
void SetSuspended(bool isSuspended);

/// Moves the clock and every source on. The frame calls it last, with its real length: the music does not wait for a
/// slow frame, so the time must not be capped.
void Advance(double seconds);

/// Mixes into memory instead of a sound card, from the next `Advance` on. Sounds already under way are heard too.
void StartRecording();
/// The recording, in stereo with the channels interleaved.
std::vector<int16_t> StopRecording();
/// False when the file could not be written.
bool SaveWav(const std::filesystem::path& file, std::span<const int16_t> recording);

} // namespace Audio

} // namespace engine
