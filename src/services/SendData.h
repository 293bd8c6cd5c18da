#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The problem report.
class SendData {
public:
    // TODO(services): a stand-in, with only what the economy and the dialog call.
    static void ReceiveBody(const std::string& /*dataName*/, const std::string& /*body*/) {}
};

} // namespace outgrow
