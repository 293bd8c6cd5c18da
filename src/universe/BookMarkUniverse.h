#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps one unfinished universe to return to.
class BookMarkUniverse : public Behaviour {
    COMPONENT(BookMarkUniverse, Behaviour)

    static inline Ref<BookMarkUniverse> Instance;
    void Awake() override { Instance = this; }

    // TODO(portals): a stand-in, with only what the economy and the dialog call.
    std::string bookMarkSprite = "Icons/Bookmark";

    void AddBookmark() {}
    void Visit() {}
};

} // namespace outgrow
