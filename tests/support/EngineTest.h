#pragma once

#include "engine/base/Log.h"
#include "platform/headless/HeadlessSession.h"

#include <gmock/gmock.h>

namespace engine {

/// Runs the engine headless on a temporary data folder, with an empty scene. A fault that is logged, and that the
/// test does not take for itself with `Log::TakeFaults`, fails it.
class EngineTest : public testing::Test, public HeadlessSession {
protected:
    void TearDown() override
    {
        End();
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }
};

} // namespace engine
