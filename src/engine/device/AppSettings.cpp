#include "engine/device/AppSettings.h"

namespace engine {

std::string AppSettings::Get(std::string_view)
{
    return {}; // TODO: read the settings file once the content loader is in.
}

} // namespace engine
