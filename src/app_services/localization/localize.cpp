/*
 * Asks the global boss for the line and turns an absent one into an empty string.
 */
#include "app_services/localization/localize.h"

#include "app_services/localization/label_localizer_boss.h"

namespace orbisk {

std::string Localize(std::string_view key)
{
    return LabelLocalizerBoss::GetLineByKeyFromGlobalBoss(key).value_or("");
}

} // namespace orbisk
