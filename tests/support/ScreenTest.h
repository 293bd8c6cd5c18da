#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace engine {

/// A test of objects written in YAML, on a screen of one pixel to the canvas unit.
class ScreenTest : public EngineTest {
protected:
    ScreenTest() { device.facts.screenSize = {450, 800}; }

    /// Builds a template, and runs its first frame.
    void Build(const std::string& yaml)
    {
        const std::string path = folder.Path() / "Subject";
        std::ofstream(path + ".yaml") << yaml;
        root = Instantiate(*LoadTemplate(path));
        RunFrame();
    }

    /// The same for the children of a canvas.
    void Show(const std::string& children) { Build("extends: Prefabs/Kit/Canvas\nchildren:" + children); }

    Object& Named(std::string_view path) const { return *Ref(root->Find(path)); }

    template <class T>
    T& Get(std::string_view path) const
    {
        return Named(path).Require<T>();
    }

    Ref<Object> root;

private:
    TemporaryFolder folder;
};

} // namespace engine
