#include "services/SettingMenu.h"

namespace outgrow {

REGISTER_COMPONENT(SettingMenu);

} // namespace outgrow
