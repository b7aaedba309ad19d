/*
 * Composes the version text once, when the component starts, keeps it and hands it to the label.
 */
#include "app_services/localization/version_ui_label.h"

#include "platform/device/application_identity.h"
#include "scene/widgets/label.h"

namespace orbisk {

void VersionUILabel::Start()
{
    m_finalString = fmt::format("{}qel0.075_{}_{}{}", Prefix, BundlesVersion, OwnVersion(), Suffix);
    m_label->SetText(m_finalString);
}

} // namespace orbisk
