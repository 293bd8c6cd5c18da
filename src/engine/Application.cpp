/*
 * Drives the engine's parts in a fixed order, through launch, frames, suspension and shutdown. A
 * frame moves time and input on first, then runs the game's logic, presents the picture, and only
 * then destroys objects, advances the sound and commits the storage. The suspended flag makes
 * repeated calls of Suspend or Resume harmless.
 */
#include "engine/Application.h"

#include "engine/audio/Audio.h"
#include "engine/content/Blueprint.h"
#include "engine/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Interface.h"

namespace engine {

Application::~Application()
{
    // The scene goes first, while sound and storage are still open: sources stop themselves when
    // disabled, and objects may still save.
    Scene::Clear();
    Audio::CloseOutput();
    Storage::Close();
    InputFeed::Reset();
    Time::Reset();
}

SceneReadAhead::SceneReadAhead(std::string_view scene)
{
    Blueprint::ReadAhead(std::string(scene));
}

SceneReadAhead::~SceneReadAhead()
{
    Blueprint::ForgetReadingAhead();
}

void Application::Launch(std::string_view scene)
{
    Scene::Load(scene);
    Scheduler::NotifyApplicationPause(false);
}

void Application::RunFrame(float seconds)
{
    Device& device = Device::Current();
    Time::Advance(seconds);
    InputFeed::BeginFrame();
    Interface::Update();
    device.DeliverAnswers();

    Scheduler::RunStarts();
    Physics::Update();
    Scheduler::RunUpdates();
    Routines::Resume();
    Tweens::Update();
    Scheduler::RunLateUpdates();

    device.Present();

    // Routines that waited for the end of the frame run before destruction is carried out.
    Routines::ResumeAtEndOfFrame();
    Scene::CarryOutDestruction();
    Audio::Advance(seconds);
    Storage::Commit();
}

void Application::Suspend()
{
    if (std::exchange(isSuspended, true))
        return;
    InputFeed::Cancel();
    Scheduler::NotifyApplicationPause(true);
    Audio::SetSuspended(true);
    // The system may end the game from here without a word.
    Storage::Checkpoint();
    // The commit comes after the pause notice, so that what objects save in answer to it is
    // included.
    Storage::Commit();
}

void Application::Resume()
{
    if (!std::exchange(isSuspended, false))
        return;
    Audio::SetSuspended(false);
    Scheduler::NotifyApplicationPause(false);
}

} // namespace engine
