/*
 * Lends out shop rows and spacers from shelves of inactive objects, and makes a new one when a
 * shelf is empty. Store switches an object off and parks it under the pool; Take undoes both.
 * Nothing here clears a reused row, so the caller must fill it in again.
 */
#include "economy/shop/PoolUI.h"

#include "economy/CoinShopCatalog.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(PoolUI);

namespace {

constexpr int rowsBuiltAhead = 64;

} // namespace

CoinShopCatalog& PoolUI::SpawnCtlg(Object& parent)
{
    return Take(pooled, *genericCatalog, parent).Require<CoinShopCatalog>();
}

Object& PoolUI::SpawnSpacer(Object& parent)
{
    return Take(pooledSpacer, *spacer, parent);
}

void PoolUI::Pool(CoinShopCatalog& row)
{
    // These have grown parts that a plain row must not have.
    if (row.MyCategory() == ShopCategory::Soul || row.MyItemType() == ShopItem::OnceInUniv_Prophecy_Memento)
        Destroy(row.Owner());
    else
        Store(row.Owner(), pooled);
}

Routine PoolUI::BuildAhead()
{
    const float interval = GameController::FadeTime();
    for (int built = 0; built < rowsBuiltAhead;) {
        // A battle pauses the building without using up the count, while the wait goes on, so the
        // loop does not spin.
        if (GameController::gameState != GAME_STATE::Battle) {
            Store(Instantiate(*genericCatalog, &Owner()), pooled);
            ++built;
        }
        co_await Seconds(interval);
    }
}

Object& PoolUI::Take(Shelf& shelf, const Object& original, Object& parent)
{
    if (shelf.empty())
        return Instantiate(original, &parent);
    Object& object = *shelf.back();
    shelf.pop_back();
    object.SetParent(&parent, Keep::LocalPose);
    object.SetActive(true);
    return object;
}

void PoolUI::Store(Object& object, Shelf& shelf)
{
    object.SetActive(false);
    object.SetParent(&Owner(), Keep::LocalPose);
    shelf.emplace_back(object);
}

} // namespace outgrow
