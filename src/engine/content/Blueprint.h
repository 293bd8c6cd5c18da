#pragma once

#include "engine/content/Node.h"

namespace engine {

/// One object of a template, with everything that it extends merged in and its parameters filled in.
struct Blueprint {
    std::string name;
    /// A map of the object's own settings (lower case) and its components (capitalised).
    Node settings{.kind = Node::Kind::Map};
    std::vector<Blueprint> children;
    /// The files whose top-level object this is. A reference written in one of them looks no further out than here.
    std::vector<std::string_view> files;

    /// Throws a ContentError when the file is missing or malformed. A child that cannot be read is a logged fault.
    static Blueprint Load(std::string_view path);
    /// Begins to read `path` on a thread of its own, for the next Load of that path to take, so that reading the scene
    /// can go on while the window opens.
    static void ReadAhead(std::string path);
    /// Waits for a reading ahead that nobody took, and drops it: the thread must not outlive what it reads.
    static void ForgetReadingAhead();
};

} // namespace engine
