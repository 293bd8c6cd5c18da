#include "engine/Application.h"

#include "engine/device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"

namespace engine {

Application::~Application()
{
    Scene::Clear();
    Storage::Close();
    InputFeed::Reset();
    Time::Reset();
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
    device.DeliverAnswers();

    Scheduler::RunStarts();
    while (Time::BeginFixedStep()) {
        Scheduler::RunFixedUpdates();
    }
    Scheduler::RunUpdates();
    Routines::Resume();
    Scheduler::RunLateUpdates();

    device.Present();

    Routines::ResumeAtEndOfFrame();
    Scene::CarryOutDestruction();
    Storage::Commit();
}

void Application::Suspend()
{
    if (std::exchange(isSuspended, true))
        return;
    InputFeed::Cancel();
    Scheduler::NotifyApplicationPause(true);
    Storage::Commit();
}

void Application::Resume()
{
    if (!std::exchange(isSuspended, false))
        return;
    Scheduler::NotifyApplicationPause(false);
}

} // namespace engine
