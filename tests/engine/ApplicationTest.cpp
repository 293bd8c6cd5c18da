/*
 * Runs the whole application on a test device and checks the order in which a frame serves its
 * callers. Diarist adds one word per callback to a single preferences entry, so the text of that
 * entry is the order of the calls. Reading it after Restart also shows that the last words,
 * written during shutdown, were saved. The second test collects words in a captured string
 * instead, because it concerns only what the device delivers.
 */
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/Storage.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Writes every callback into the preferences.
class Diarist : public Behaviour {
    COMPONENT(Diarist, Behaviour)

    static std::string Diary() { return Preferences::GetString("diary"); }
    static void Note(const std::string& word) { Preferences::SetString("diary", Diary() + word + " "); }

    // The routine waits before its first word, so Awake itself leaves no trace in the diary.
    void Awake() override { Run(Routines()); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Routines()
    {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, CallbacksComeInOrderAndWhatTheySaveIsCommitted)
{
    Scene::Create("Diarist").Add<Diarist>();
    device.AnswerLater([] { Diarist::Note("answer"); });
    RunFrame();
    EXPECT_FALSE(Storage::Tables().HasChanges());
    App().Suspend();
    EXPECT_FALSE(Storage::Tables().HasChanges());
    // Five frames asked for while suspended must add nothing: the expected text holds one update
    // and one late.
    RunFrames(5);
    App().Resume();
    Restart();
    EXPECT_EQ(Diarist::Diary(), "answer start update routine late end pause resume disable destroy ");
}

TEST_F(ApplicationTest, AnAnswerToAnAnswerWaitsForTheNextFrameAndALinkForItsHandler)
{
    std::string seen;
    // The inner answer is queued while the outer one is being delivered, so the first frame leaves
    // the string empty.
    device.AnswerLater([&] { device.AnswerLater([&] { seen += "answer "; }); });
    device.ReceiveLink("link");
    RunFrame();
    EXPECT_EQ(seen, "");
    device.SetLinkHandler([&](const std::string& address) { seen += address; });
    RunFrames(2);
    EXPECT_EQ(seen, "answer link");
}

} // namespace
} // namespace engine
