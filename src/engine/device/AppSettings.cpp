/*
 * Answers each lookup from the settings document that Resources keeps; a list, map or null there
 * throws a ContentError.
 */
#include "engine/device/AppSettings.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"

namespace engine {

std::string AppSettings::Get(std::string_view key)
{
    if (const Node* value = Resources::Yaml("settings").Find(key))
        return value->Scalar();
    Log::Fault("settings.yaml has no \"{}\"", key);
    return {};
}

} // namespace engine
