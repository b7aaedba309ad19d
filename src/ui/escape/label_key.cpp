/*
 * Shows a keyed text on a label, directly or through its localizer.
 */
#include "ui/escape/label_key.h"

#include "app_services/localization/label_localizer.h"
#include "scene/widgets/label.h"

namespace orbisk {

void ShowKey(Label& label, const std::string& key)
{
    // An empty key leaves the localizer's own key alone, so the same key may return later;
    // `FillText` then writes the text again.
    auto* localizer = label.FindComponent<LabelLocalizer>();
    if (key.empty())
        label.SetText("");
    else if (!localizer)
        label.SetTextKey(key);
    else if (localizer->LocalizationKey() == key)
        localizer->FillText();
    else
        localizer->SetLocalizationKey(key);
}

} // namespace orbisk
