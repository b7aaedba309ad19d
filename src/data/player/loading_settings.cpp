/*
 * Keeps the switches for which parts of the user data and the general data get loaded. The user
 * settings store what is off and the general ones what is on, so an absent entry means opposite
 * things in the two classes. Each class also ties one pair of parts together.
 */
#include "data/player/loading_settings.h"

#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

UserDataPart SwitchOf(UserDataPart part)
{
    // Both parts share the entry of the duties, so the set never holds AssociatedSchoolData
    // itself.
    return part == UserDataPart::AssociatedSchoolData ? UserDataPart::Duties : part;
}

} // namespace

bool UserDataLoadingSettings::IsEnabled(UserDataPart part) const
{
    return !m_disabled.contains(SwitchOf(part));
}

void UserDataLoadingSettings::SetEnabled(UserDataPart part, bool enabled)
{
    if (enabled)
        m_disabled.erase(SwitchOf(part));
    else
        m_disabled.insert(SwitchOf(part));
}

bool GeneralDataLoadingSettings::IsEnabled(GeneralDataPart part) const
{
    const bool enabled = m_enabled.contains(part);
    if (part == GeneralDataPart::StudySubjectsData)
        LogInfo("Get sbjload : " + ToText(enabled));
    // Switching the subjects off leaves the curriculums in the set, so they count again once the
    // subjects are back on.
    if (part == GeneralDataPart::Curriculums)
        return enabled && m_enabled.contains(GeneralDataPart::StudySubjectsData);
    return enabled;
}

void GeneralDataLoadingSettings::SetEnabled(GeneralDataPart part, bool enabled)
{
    if (part == GeneralDataPart::StudySubjectsData)
        LogInfo("Setting sbjload to " + ToText(enabled));
    if (!enabled) {
        m_enabled.erase(part);
        return;
    }
    m_enabled.insert(part);
    // Goes through SetEnabled so that this change is logged too; the nested call is for another
    // part and goes no deeper.
    if (part == GeneralDataPart::Curriculums && !m_enabled.contains(GeneralDataPart::StudySubjectsData))
        SetEnabled(GeneralDataPart::StudySubjectsData, true);
}

} // namespace orbisk::qel3
