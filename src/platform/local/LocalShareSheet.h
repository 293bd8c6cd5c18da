#pragma once

#include "engine/device/services/ShareSheet.h"

#include <functional>

namespace engine {

/// Leaves the sending to the player: the text and the link go to the clipboard, and the picture into a folder.
class LocalShareSheet : public ShareSheet {
public:
    /// False when the text could not be put there.
    using Clipboard = std::function<bool(const std::string& text)>;

    LocalShareSheet(std::filesystem::path pictureFolder, Clipboard clipboard)
        : folder(std::move(pictureFolder)), copyToClipboard(std::move(clipboard))
    {}

    void Share(const std::string& text, const std::string& link, const std::filesystem::path& picture) override;

private:
    bool Keep(const std::filesystem::path& picture) const;

    std::filesystem::path folder;
    Clipboard copyToClipboard;
};

} // namespace engine
