#pragma once

#include "engine/render/Frame.h"

#include <string>

namespace gallery {

/// Labelled pictures, laid out in rows over as many pages as they need.
class ContactSheet {
public:
    /// The pages are `stem`.png, `stem`-2.png and so on.
    explicit ContactSheet(std::filesystem::path stem) : stem(std::move(stem)) {}

    /// Several frames stand side by side under the one label. They must be of one size.
    void Add(std::string label, std::vector<engine::Snapshot> frames);
    /// Writes what is not yet written. Throws when a page cannot be saved.
    void FinishPage();

private:
    struct Entry {
        std::string label;
        std::vector<engine::Snapshot> frames;
        glm::ivec2 corner;
    };

    std::filesystem::path stem;
    std::vector<Entry> entries;
    glm::ivec2 cursor{0};
    glm::ivec2 extent{0};
    int page = 1;
};

} // namespace gallery
