#pragma once

#include "platform/headless/HeadlessSession.h"
#include "playtest/Line.h"
#include "playtest/Options.h"
#include "playtest/Timing.h"
#include "playtest/WordCheck.h"
#include "playtest/autopilot/Logbook.h"

#include <istream>

namespace playtest {

/// The real game, headless, driven by a script. docs/playtest.md describes the lines.
class Playtest : public engine::HeadlessSession {
public:
    explicit Playtest(const Options& options);

    /// Launches the game, plays the script and quits. Throws, naming the line, when a step fails.
    void Play(std::istream& script, std::string_view scriptName);
    /// The same, without the quit: the game goes on for whoever drives it next.
    void PlayAndStay(std::istream& script, std::string_view scriptName);

    void RunFrame() override;
    /// The frames that the game has run since launch.
    int FramesRun() const { return framesRun; }

private:
    void Perform(Line line);
    /// Reads a point as it is measured on a screenshot, from the top left.
    glm::vec2 PointIn(Line& line) const;

    void FramesStep(Line& line);
    void UntilStep(Line& line);
    void ExpectStep(Line& line);
    void PrintStep(Line& line);
    void SetStep(Line& line);
    void WatchStep(Line& line);
    /// Writes the watched probes after a frame that changed any of them.
    void ReportWatched();

    void ScreenStep(Line& line);
    void TapStep(Line& line);
    void DragStep(Line& line);
    void TypeStep(Line& line);
    void BackStep(Line& line);
    void PadStep(Line& line);
    void StickStep(Line& line);
    void ConnectPad();
    void MonkeyStep(Line& line);

    void LinkStep(Line& line);
    void ClockStep(Line& line);
    void SuspendStep(Line& line);
    void ResumeStep(Line& line);

    void ShotStep(Line& line);
    void RecordStep(Line& line);
    void HashStep(Line& line);
    void TimingStep(Line& line);

    // The steps that know the game, in GameSteps.cpp.
    void UniverseStep(Line& line);
    void AutopilotStep(Line& line);

    bool hasQuit = false;
    int framesRun = 0;
    /// A hash of the saves as the launch found them.
    std::string openedSaves;
    /// How much of the last shot's picture was near-white, in percent.
    double shotNearWhite = 0;
    std::vector<std::string> watched;
    std::string lastWatchReport;
    Timing timing;
    Logbook logbook;
    std::optional<WordCheck> wordCheck;
    /// While set, it is given each frame's turn to send input.
    std::function<void()> autopilot;
};

/// Writes a line of output at once, so that another program can hold a conversation with the playtest.
void Say(std::string_view text);

} // namespace playtest
