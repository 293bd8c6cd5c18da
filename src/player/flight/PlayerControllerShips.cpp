/*
 * Keeps the player's owned, current and rented ships in one static record and saves it after
 * changes. ChangeShip stores the new index, saves, rebuilds the body and collider from that index,
 * and then sets up the perk. A rental runs on top of this: SetRentalUseActive fills in or clears
 * the rental fields and then calls ChangeShip, and ConsumeRentalUseCountAtBattleEnding takes off
 * one use and ends the rental at the last.
 */
#include "player/PlayerController.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "player/Ship.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

constexpr float rentalEndNoticeFT = 4;

void Replace(Ref<Object>& current, const Object& source, Object& parent)
{
    Destroy(current);
    current = Instantiate(source, &parent);
    UtilityTool::ResetTransformLocal(*current);
}

void AnnounceRentalEnd(ShipName shipName)
{
    const std::string notice =
        LanguageManager::Get(WORD_KEY::shSelect_trial) + ": END\n\n <i>" + Ship::GetName(shipName) + "</i>";
    Caption::Instance->Display(notice, rentalEndNoticeFT * GameController::FadeTime(), Caption::BACKBOARDTYPE::Mat);
}

} // namespace

PlayerController::SaveData PlayerController::data;

void PlayerController::Load()
{
    data = Preferences::GetRecord<SaveData>(SHIP_KEY, Preferences::Form::Enciphered).value_or(SaveData());
    data.Repair();
    data.CorrectCurrentShip();
}

void PlayerController::Save()
{
    Preferences::SetRecord(SHIP_KEY, data, Preferences::Form::Enciphered);
}

void PlayerController::GetShip(ShipName target)
{
    data.areShipPurchased.at(static_cast<size_t>(target)) = true;
    Save();
}

void PlayerController::SetUpBody()
{
    const Ship::BodyDesc& desc = ship->bodyDescs.at(data.currentShipIndex);
    Replace(currentBody, *desc.body, Owner());
    Replace(currentCollider, *desc.collider, *colliderPivot);
    // The old entries refer to renderers of the body that Replace has just destroyed.
    paints.clear();
    currentBody->ForEachInChildren<ModelRenderer>(
        [this](ModelRenderer& renderer) { paints.push_back({renderer, renderer.CurrentMaterial().glowColor}); });
}

void PlayerController::ChangeShip(ShipName shipName)
{
    // SpecIndex is negative for a ship without a spec, and must not become the index that
    // SetUpBody passes to at().
    if (shipName == CurrentShipType() || Ship::SpecIndex(shipName) < 0)
        return;
    data.currentShipIndex = Ship::SpecIndex(shipName);
    Save();
    SetUpBody();
    Ship::SetUpPerk(shipName);
}

void PlayerController::SetRentalUseActive(bool isActive, ShipName shipName)
{
    data.rentedShip_EnumInInt = isActive ? static_cast<int>(shipName) : SaveData::noShip;
    data.leftRentalUseCount = isActive ? maxRentalUseCount : -1;
    if (!isActive)
        AnnounceRentalEnd(shipName);
    ChangeShip(isActive ? shipName : Ship::ArcheType());
    // ChangeShip saves only when the ship really changes, so the rental fields need a save of
    // their own.
    Save();
}

void PlayerController::ConsumeRentalUseCountAtBattleEnding()
{
    if (!IsUsingRentalShip())
        return;
    // With 2 uses left this saves 1; with 1 left the count falls to 0 and the rental ends.
    if (--data.leftRentalUseCount > 0)
        Save();
    else
        SetRentalUseActive(false);
}

} // namespace outgrow
