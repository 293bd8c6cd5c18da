#pragma once

#include "core/Engine.h"

namespace outgrow {

class CoinShopCatalog;

/// Keeps the coin centre's rows and spacers for reuse, and builds rows ahead so that a long list opens at once.
class PoolUI : public Behaviour {
    COMPONENT(PoolUI, Behaviour, genericCatalog, spacer)

    void Start() override { Run(BuildAhead()); }

    CoinShopCatalog& SpawnCtlg(Object& parent);
    Object& SpawnSpacer(Object& parent);
    void Pool(CoinShopCatalog& row);
    void PoolSpacer(Object& used) { Store(used, pooledSpacer); }

private:
    using Shelf = std::vector<Ref<Object>>;

    Routine BuildAhead();
    static Object& Take(Shelf& shelf, const Object& original, Object& parent);
    void Store(Object& object, Shelf& shelf);

    Ref<Object> genericCatalog, spacer;
    Shelf pooled, pooledSpacer;
};

} // namespace outgrow
