#include "results/RankingResult.h"

namespace outgrow {

REGISTER_COMPONENT(RankingResult);

} // namespace outgrow
