/*
 * Fills one guide row on request: waking registers and converts the label's text, and the picture
 * and two-part text are replaced whenever SetPicture or Draw is called.
 */
#include "story/help/ItemHelpCatalog.h"

#include "core/UtilityTool.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(ItemHelpCatalog);

void ItemHelpCatalog::Awake()
{
    LanguageManager::RegisterText({label});
    LanguageManager::ConvertNow({label});
}

void ItemHelpCatalog::SetPicture(const Picture& picture)
{
    image->SetSprite(picture.sprite);
    image->SetColor(picture.color);
}

void ItemHelpCatalog::Draw(const std::string& title, const std::string& desc)
{
    label->SetText(UtilityTool::GetColorConvertedString(title, "cyan") + "\n" + desc);
}

} // namespace outgrow
