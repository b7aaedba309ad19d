/*
 * Switches objects on and off so that what is shown follows the language in the options. Enabling
 * subscribes to the language event and applies the current language; each later event applies it
 * anew, until disabling unsubscribes.
 */
#include "app_services/localization/raw_object_localizer.h"

#include "app_services/options/game_options.h"
#include "platform/log.h"

namespace orbisk {
namespace {

void Activate(const LocalizedObject& entry, bool active)
{
    if (entry.Target)
        entry.Target->SetActive(active);
}

} // namespace

void RawObjectLocalizer::LocalizeObject(SupportedLanguages language)
{
    // Settled once for the whole list: with the shipped permissions, a language other than uk, en
    // and ru gives "uk".
    const std::string shown = EnumName(PermittedLanguagesObject->GetPermittedOrDefaultLanguage(language));
    for (const Ref<LocalizedObject>& entry : LocalizedObjects) {
        if (!entry->Target && PermittedLanguagesObject->Permits(language))
            StandInFor(*entry);
        else
            Activate(*entry, entry->Language == shown);
    }
}

void RawObjectLocalizer::StandInFor(const LocalizedObject& targetless)
{
    LogError(fmt::format("{}: Please setup target for '{}' language. Using default language target for now.", Name(),
                         targetless.Language));
    const std::string fallback = EnumName(PermittedLanguagesObject->GetDefaultLanguage());
    const auto standIn = std::ranges::find_if(LocalizedObjects, [&](auto& each) { return each->Language == fallback; });
    if (standIn != LocalizedObjects.end())
        Activate(**standIn, targetless.Language == EnumName(GameOptions::CurrentOptionsData().Language()));
}

void RawObjectLocalizer::OnEnable()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &RawObjectLocalizer::OnGameOptionsChanged);
    // Changes made while the component was disabled went unheard, so the language is applied here.
    // If this is its first read, the handler added above runs before this call does.
    LocalizeObject(GameOptions::CurrentOptionsData().Language());
}

void RawObjectLocalizer::OnDisable()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Remove(this, &RawObjectLocalizer::OnGameOptionsChanged);
}

void RawObjectLocalizer::OnGameOptionsChanged()
{
    LocalizeObject(GameOptions::CurrentOptionsData().Language());
}

} // namespace orbisk
