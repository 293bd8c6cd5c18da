#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Lets a model that is swapped in under an object adopt the parts that hang on the outer one.
class ImportChildObjectToInnerTransformTree : public Behaviour {
    COMPONENT(ImportChildObjectToInnerTransformTree, Behaviour, innerTransforms, outerTransforms)

    void Start() override;

private:
    std::vector<Ref<Object>> innerTransforms;
    std::vector<Ref<Object>> outerTransforms;
};

} // namespace outgrow
