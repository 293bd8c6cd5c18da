/*
 * Fills the shop's list with rows, shows those of the current tab and sorts them by sale state.
 * Work is done on request: a flag asks for the list, and the next update prints the tab if it is
 * new in this visit, filters, sorts and scrolls up. Rows of visited tabs are kept and hidden, so
 * changing back is cheap. Leaving the shop marks the list as stale, and it is cleared once the
 * panel has faded, or at the next request if that comes first.
 */
#include "economy/CoinShopCatalog.h"
#include "economy/shop/PoolUI.h"

#include <ranges>

namespace outgrow {

namespace {

using SALE_STATE = CoinShopCatalog::SALE_STATE;

constexpr std::array sortConditions{SALE_STATE::OnSale, SALE_STATE::Upgradeable, SALE_STATE::PreSale,
                                    SALE_STATE::Purchased};

} // namespace

Ref<CoinShopCatalog> CoinShopMenu::FindPrintedCatalog(ITEM itemType) const
{
    const auto row = std::ranges::find(generatedCatalogs, itemType, &CoinShopCatalog::MyItemType);
    return row == generatedCatalogs.end() ? nullptr : *row;
}

void CoinShopMenu::UpdateList()
{
    if (!std::exchange(shouldGenerateCatalogs, false))
        return;
    // The player can be back before the fade has ended, and rows of the last visit must not mix
    // with new ones.
    if (isListStale)
        InitCatalogs();
    GenerateCatalogsList(currentDisplayingCategory);
    // Filtering has to come before sorting, which places active rows only.
    ChangeDisplayingCatalogCategory(currentDisplayingCategory);
    SortGeneratedCatalogs();
    shopListScrollRect->ScrollToTop();
}

/// Once in a visit: rows follow their entries by themselves, but what becomes printable waits for the next visit.
void CoinShopMenu::GenerateCatalogsList(CATEGORY category)
{
    if (std::exchange(hasPrintedCatalogs.at(static_cast<size_t>(category)), true))
        return;
    // Made before any other row, whichever tab is opened first, so the soul panel is the first in
    // the list.
    if (generatedCatalogs.empty()) {
        CoinShopCatalog& soulInfo = Instantiate(*soulInfoUIPrefab, &ListContent()).Require<CoinShopCatalog>();
        soulInfo.Fill(soulInfoEntry, {}, {});
        generatedCatalogs.emplace_back(soulInfo);
    }
    // Goes backwards, so within one sale state the entries added last to the catalogue stand on
    // top.
    for (const ShopEntry& entry : std::views::reverse(catalogsBluePrints)) {
        if (entry.category == category && IsPrintable(entry))
            PrintCatalog(entry);
    }
}

void CoinShopMenu::PrintCatalog(const ShopEntry& entry)
{
    CoinShopCatalog& row = pool->SpawnCtlg(ListContent());
    generatedCatalogs.emplace_back(row);
    entry.CopyParamsTo(row, GetPreSaleWord(entry.condition));
    // Printing is what counts as having been seen. The second mark, for being on sale, also stops
    // the entry from raising the tab's dot as new.
    saveData.SetActive(SAVET::OncePresale, entry.type, true);
    if (IsCondition_OnSale(entry.condition))
        saveData.SetActive(SAVET::OnceOnsale, entry.type, true);
}

void CoinShopMenu::ChangeDisplayingCatalogCategory(CATEGORY category)
{
    for (const Ref<CoinShopCatalog>& row : generatedCatalogs) {
        const ShopEntry& entry = row->Entry();
        // Skills are hidden as well while the ship lacks what their condition names.
        row->Owner().SetActive(entry.category == category && (!entry.IsSkill() || ShipHas(entry.condition)));
    }
}

void CoinShopMenu::SortGeneratedCatalogs()
{
    CleanUI_Spacers();
    int position = 0;
    for (const SALE_STATE state : sortConditions) {
        const int groupStart = position;
        for (const Ref<CoinShopCatalog>& row : generatedCatalogs) {
            if (row->Owner().IsActiveSelf() && row->SortState() == state)
                row->Owner().SetSiblingIndex(position++);
        }
        // Each group that has rows ends with a spacer. Two rows on sale and one purchased take
        // places 0, 1 and 3, with spacers at 2 and 4.
        if (position > groupStart)
            gnrtdSpacers.emplace_back(pool->SpawnSpacer(ListContent()))->SetSiblingIndex(position++);
    }
    if (currentDisplayingCategory == CATEGORY::Soul)
        SortGenCtlgs_SkillOrderUniv();
}

/// Under the soul panel, the skills of each state stand in the order in which this universe offers them.
void CoinShopMenu::SortGenCtlgs_SkillOrderUniv()
{
    int position = 0;
    for (const SALE_STATE state : sortConditions) {
        for (const SkillOrder& slot : skillOrderList_Univ) {
            for (const Ref<CoinShopCatalog>& row : generatedCatalogs) {
                // Counts up before it places, so the first skill gets index 1 and index 0 is left
                // to the soul panel.
                if (row->Entry().condition == slot.skillCND && row->SortState() == state)
                    row->Owner().SetSiblingIndex(++position);
            }
        }
    }
}

void CoinShopMenu::CleanUI_Spacers()
{
    for (const Ref<Object>& spacer : std::exchange(gnrtdSpacers, {}))
        pool->PoolSpacer(*spacer);
}

/// The panel fades out with its rows in it, not as an empty page.
void CoinShopMenu::OnExit_GameState_CoinCenter()
{
    isListStale = true;
    Run(InitCatalogsWhenHidden());
}

Routine CoinShopMenu::InitCatalogsWhenHidden()
{
    // The fade begins after the state has changed.
    co_await NextFrame();
    co_await While([] { return GameController::isCrossFadingPanels; });
    // An update may have rebuilt the list during the fade. The flag is then already off, and the
    // fresh rows must stay.
    if (isListStale)
        InitCatalogs();
}

void CoinShopMenu::InitCatalogs()
{
    // Switched off here, so that whichever of the two callers comes first does the clearing and
    // the other skips it.
    isListStale = false;
    for (const Ref<CoinShopCatalog>& row : std::exchange(generatedCatalogs, {}))
        pool->Pool(*row);
    CleanUI_Spacers();
    // Without this, the tabs would count as printed and stay empty in the next visit.
    hasPrintedCatalogs = {};
    shouldGenerateCatalogs = false;
    fade.Kill();
}

} // namespace outgrow
