/*
 * Starts the desktop game, with an optional gift link as the first argument. If the data folder is
 * already in use, the link is posted to the running game and this process ends normally; otherwise
 * the window opens and the device runs the game.
 */
#include "app/StartUp.h"
#include "engine/Application.h"
#include "engine/storage/Storage.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LinkInbox.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace engine;

void Play(const std::string& giftLink)
{
    const std::filesystem::path dataFolder = DesktopDevice::UserDataFolder("outgrow");
    if (Storage::Open(dataFolder) == Storage::OpenResult::InUse) {
        // With no link to hand over, or when posting fails, a second start is an error, which main
        // prints before exiting with failure.
        if (giftLink.empty() || !LinkInbox::Post(dataFolder, giftLink))
            throw std::runtime_error("it is already running");
        return;
    }

    // The window and its context take as long as reading the scene, and neither needs the other.
    const SceneReadAhead readAhead(outgrow::mainScene);
    DesktopDevice device("Outgrow", dataFolder, DesktopDevice::UserCacheFolder("outgrow"));
    if (!giftLink.empty())
        device.ReceiveLink(giftLink);
    Application application;
    application.Launch(outgrow::mainScene);
    device.Run(application);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Play(argc > 1 ? argv[1] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Outgrow cannot run: {}.\n", error.what());
        return EXIT_FAILURE;
    }
}
