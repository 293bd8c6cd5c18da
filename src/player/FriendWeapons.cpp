#include "player/FriendWeapons.h"

namespace outgrow {

REGISTER_COMPONENT(FriendWeapons);

} // namespace outgrow
