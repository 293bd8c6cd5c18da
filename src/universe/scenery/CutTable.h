#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The hand-made backdrops, or cuts, of the first zones.
class CutTable : public Behaviour {
    COMPONENT(CutTable, Behaviour, cuts)

    /// One zone's row.
    struct Cuts {
        /// Each universe shows one of these. The first picture needs only one of them.
        std::vector<DeferredTemplate> templates;
        /// They are drawn smaller by this many zones' worth of growth.
        int powRoot10Diff = 0;

        FIELDS(templates, powRoot10Diff)
    };

    /// What a backdrop that has gone hands on to the next.
    static inline std::vector<Ref<Object>> luggageTrInLocker;

    void Awake() override { luggageTrInLocker.clear(); }
    void Start() override { Run(BuildTemplates()); }

    bool HasCutFor(int zone) const;
    /// A new backdrop for a zone that has one. Re-seeds the shared generator.
    Object& PRNG_GenerateCutFor(int universeNumber, int zone) const;

private:
    /// One a frame, so that no battle waits for a zone's backdrop to be built.
    Routine BuildTemplates() const;

    /// By zone.
    std::vector<Cuts> cuts;
};

} // namespace outgrow
