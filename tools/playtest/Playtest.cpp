/*
 * Plays a script against the headless game. `PlayAndStay` launches it and hands each line to
 * `Perform`, which finds the step by the line's first word and lets it read the rest. Frames go
 * through `RunFrame`, which gives the autopilot its turn, runs and times the game's frame, and
 * then checks for faults and reports watched probes. Errors travel as exceptions, and `During`
 * puts the stage or script line before their message.
 */
#include "playtest/Playtest.h"

#include "app/StartUp.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Probes.h"
#include "engine/scene/Scene.h"
#include "playtest/Probe.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;

// Ten minutes of game time, for an `until` that names no limit.
constexpr int defaultUntilFrames = 10 * 60 * HeadlessSession::framesPerSecond;
/// A pixel whose every channel is at least this bright reads as white: glow that has washed the picture out.
constexpr uint8_t nearWhiteLevel = 245;

/// The share of the picture's pixels that are near-white, in percent.
double NearWhitePercent(const Snapshot& picture)
{
    const size_t count = picture.pixels.size() / 4;
    if (count == 0)
        return 0;
    size_t white = 0;
    // Each step passes over four bytes, and the fourth is not looked at. A pixel of 250, 246, 240
    // has a minimum of 240 and is not counted.
    for (size_t red = 0; red + 2 < picture.pixels.size(); red += 4)
        white += std::min({picture.pixels[red], picture.pixels[red + 1], picture.pixels[red + 2]}) >= nearWhiteLevel;
    return 100.0 * double(white) / double(count);
}

void FailOnFault()
{
    if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty())
        Fail("the game logged a fault: {}", faults.front());
}

/// Runs one stage of the playtest, and puts its name before whatever goes wrong in it.
void During(std::string_view stage, const std::function<void()>& action)
{
    // The fault check is inside the try, so that a fault logged by a step that runs no frame also
    // gets the stage's name.
    try {
        action();
        FailOnFault();
    } catch (const std::exception& error) {
        Fail("{}: {}", stage, error.what());
    }
}

} // namespace

void Say(std::string_view text)
{
    fmt::print("{}\n", text);
    // Output to a pipe is usually held back in a buffer, which would keep a reader on the other
    // end waiting.
    std::fflush(stdout);
}

Playtest::Playtest(const Options& options) : HeadlessSession(options.facts)
{
    device.clock = options.clock.value_or(device.clock);
    if (!options.fixedWords.empty())
        wordCheck.emplace(options.fixedWords);
    // Taken before `PlayAndStay` launches the game, so nothing saved during play shows in it.
    openedSaves = fmt::format("{:016x}", HashOfSaves());
    // The names stand in the same order as the values after them; a new probe needs its place in
    // both.
    Probes::Variables().Add(
        "hasQuit, isOnline, vibrations, openedAddresses, clipboard, logbook, openedSaves, shotNearWhite", hasQuit,
        device.isOnline, device.vibrations, device.openedAddresses, device.clipboard, logbook, openedSaves,
        shotNearWhite);
}

void Playtest::Play(std::istream& script, std::string_view scriptName)
{
    PlayAndStay(script, scriptName);
    // Reached only when every line has passed, since a failing step throws past it.
    During("at quit", [&] { End(); });
}

void Playtest::PlayAndStay(std::istream& script, std::string_view scriptName)
{
    During("at launch", [&] {
        App().Launch(outgrow::mainScene);
        // The driven frame rate says nothing about the machine, so it must not move the graphics level.
        WriteProbe("PlatformSetUp.adjustsItself", "false");
    });
    std::string text;
    // Blank and comment lines are counted too, so the number matches the script's own lines. The
    // `Line` views `text`, which stays unchanged until `Perform` returns.
    for (int number = 1; std::getline(script, text); ++number)
        During(fmt::format("{}:{}: {}", scriptName, number, text), [&] { Perform(Line(text)); });
}

void Playtest::RunFrame()
{
    // A game that has quit stands still, so that a script can wait for it to do so.
    if (hasQuit)
        return;
    ++framesRun;
    if (autopilot)
        autopilot();
    // The autopilot's own work stays outside the measured time.
    timing.Measure([&] { HeadlessSession::RunFrame(); });
    // The frame in which the game quits is still counted, checked and reported. From the next call
    // on, `framesRun` stands still.
    hasQuit = device.IsQuitting();
    FailOnFault();
    ReportWatched();
}

void Playtest::Perform(Line line)
{
    static const std::map<std::string, void (Playtest::*)(Line&)> steps = {
        {"frames", &Playtest::FramesStep},     {"until", &Playtest::UntilStep},
        {"expect", &Playtest::ExpectStep},     {"print", &Playtest::PrintStep},
        {"set", &Playtest::SetStep},           {"screen", &Playtest::ScreenStep},
        {"tap", &Playtest::TapStep},           {"drag", &Playtest::DragStep},
        {"type", &Playtest::TypeStep},         {"back", &Playtest::BackStep},
        {"pad", &Playtest::PadStep},           {"stick", &Playtest::StickStep},
        {"link", &Playtest::LinkStep},         {"clock", &Playtest::ClockStep},
        {"suspend", &Playtest::SuspendStep},   {"resume", &Playtest::ResumeStep},
        {"shot", &Playtest::ShotStep},         {"record", &Playtest::RecordStep},
        {"hash", &Playtest::HashStep},         {"timing", &Playtest::TimingStep},
        {"universe", &Playtest::UniverseStep}, {"autopilot", &Playtest::AutopilotStep},
        {"monkey", &Playtest::MonkeyStep},     {"watch", &Playtest::WatchStep},
    };
    // A comment line is empty here as well, because `Line` drops it on construction.
    if (line.IsAtEnd())
        return;
    const auto step = steps.find(line.Word());
    if (step == steps.end())
        Fail("there is no such step");
    (this->*step->second)(line);
    // The step took its words from this same `line`, so whatever is left was not understood. This
    // shows only after the step has run.
    line.ExpectEnd();
}

void Playtest::FramesStep(Line& line)
{
    RunFrames(line.Count());
}

void Playtest::UntilStep(Line& line)
{
    // The condition takes three words, and a fourth is the limit: "until score > 5 600" waits 600
    // frames at most.
    const Condition condition(line);
    const int maxFrames = line.IsAtEnd() ? defaultUntilFrames : line.Count();
    if (!RunUntil([&] { return condition.Holds(); }, maxFrames))
        condition.FailAsUnmet(hasQuit ? ", and the game has quit" : fmt::format(" after {} frames", maxFrames));
}

void Playtest::ExpectStep(Line& line)
{
    if (const Condition condition(line); !condition.Holds())
        condition.FailAsUnmet();
}

void Playtest::PrintStep(Line& line)
{
    const std::string probe = line.Word();
    Say(fmt::format("{}={}", probe, RequireProbe(probe)));
}

void Playtest::SetStep(Line& line)
{
    const std::string probe = line.Word();
    WriteProbe(probe, line.Rest());
}

void Playtest::WatchStep(Line& line)
{
    // The new list replaces the old one, so a bare "watch" ends the watching.
    for (watched.clear(); !line.IsAtEnd();)
        watched.push_back(line.Word());
    // With no last report to match, the first one is written at once.
    lastWatchReport.clear();
    ReportWatched();
}

void Playtest::ReportWatched()
{
    if (watched.empty())
        return;
    std::string report = fmt::format("watch frame={}", framesRun);
    // Only the text from here on is compared. The frame number before it would otherwise make
    // every report look new.
    const size_t valuesStart = report.size();
    // "saves" is worked out here and is not looked up as a probe. Any other name fails the run in
    // the first frame that lacks it.
    for (const std::string& probe : watched)
        report += fmt::format(" {}={}", probe,
                              probe == "saves" ? fmt::format("{:016x}", HashOfSaves()) : RequireProbe(probe));
    if (report.substr(valuesStart) == lastWatchReport)
        return;
    lastWatchReport = report.substr(valuesStart);
    Say(report);
}

void Playtest::LinkStep(Line& line)
{
    // The rest of the line is taken whole, so a link needs no quotes.
    device.ReceiveLink(line.Rest());
    RunFrame();
}

void Playtest::ClockStep(Line& line)
{
    // A negative number sets the clock back.
    device.clock = device.clock.AddMinutes(line.Number());
}

void Playtest::SuspendStep(Line&)
{
    App().Suspend();
}

void Playtest::ResumeStep(Line&)
{
    App().Resume();
}

void Playtest::ShotStep(Line& line)
{
    // Without a file name the step only updates `shotNearWhite`.
    const std::string file = line.IsAtEnd() ? "" : line.Rest();
    const Snapshot picture = device.CaptureScreen();
    shotNearWhite = NearWhitePercent(picture);
    if (!file.empty() && !picture.SavePng(file))
        Fail("cannot write {}", file);
}

void Playtest::RecordStep(Line& line)
{
    // The frame count follows the file name, so a name with spaces needs quotes here, unlike in
    // `ShotStep`.
    const std::string file = line.Word();
    Audio::StartRecording();
    RunFrames(line.Count());
    if (!Audio::SaveWav(file, Audio::StopRecording()))
        Fail("cannot write {}", file);
}

void Playtest::HashStep(Line&)
{
    Say(fmt::format("hash={:016x}", HashOfState()));
}

void Playtest::TimingStep(Line&)
{
    Say(timing.TakeReport(Scene::ObjectCount()));
}

} // namespace playtest
