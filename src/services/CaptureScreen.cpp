#include "services/CaptureScreen.h"

#include "story/Caption.h"

namespace outgrow::CaptureScreen {

std::filesystem::path PictureFile()
{
    return Device::Current().DataFolder() / "myScreenShot.png";
}

Routine CaptureAndWaitFinish()
{
    // An older picture must not be shared in place of one that could not be taken.
    std::error_code ignored;
    std::filesystem::remove(PictureFile(), ignored);

    co_await EndOfFrame();
    if (!Device::Current().CaptureScreen().SavePng(PictureFile()))
        Caption::Instance->Display("Capture Failed?");
}

} // namespace outgrow::CaptureScreen
