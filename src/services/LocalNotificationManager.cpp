#include "services/LocalNotificationManager.h"

namespace outgrow {

REGISTER_COMPONENT(LocalNotificationManager);

} // namespace outgrow
