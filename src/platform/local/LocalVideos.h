#pragma once

#include "engine/device/services/Videos.h"
#include "engine/scene/Ref.h"
#include "platform/local/ServiceLine.h"

#include <set>

namespace engine {

class Object;

/// With no advertiser to ask, every placement's video is the same short countdown.
class LocalVideos : public Videos {
public:
    void Load(const std::string& placement, std::function<void()> reply) override;
    bool IsLoaded(const std::string& placement) const override { return loaded.contains(placement); }
    void Show(const std::string& placement, VideoKind kind, std::function<void(VideoResult)> reply) override;
    bool IsOnScreen() const override;

    ServiceLine line;

private:
    std::set<std::string> loaded;
    Ref<Object> panel;
};

} // namespace engine
