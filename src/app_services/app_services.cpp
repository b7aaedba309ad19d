/*
 * Registers the source of the logger's translations, then builds one host object that survives
 * scene loads and carries the global label localizer and the click sound.
 */
#include "app_services/app_services.h"

#include "app_services/audio/audio_player.h"
#include "app_services/dialogue/data/dialogue_database.h"
#include "app_services/localization/dialogue_database_extension.h"
#include "app_services/localization/label_localizer_boss.h"
#include "app_services/options/game_options.h"
#include "core/log/logs_localization.h"
#include "platform/errors.h"
#include "scene/stage/scene.h"
#include "scene/widgets/button.h"

namespace orbisk {
namespace {

class LogTexts final : public qel3::ILogTexts {
public:
    // The options are read on each call, so a changed language applies from the next lookup. A
    // language outside the shipped list is replaced by that list's default.
    std::string LanguageCode() const override
    {
        const SupportedLanguages chosen = GameOptions::CurrentOptionsData().Language();
        return EnumName(PermittedLanguages::Shipped()->GetPermittedOrDefaultLanguage(chosen));
    }

    std::string GetLocalizedString(const std::string& databaseName, const std::string& key,
                                   const std::string& languageCode) override
    {
        const auto database = DialogueDatabase::Load(databaseName);
        if (!database)
            throw KeyNotFoundError(fmt::format("There is no database \"{}\"", databaseName));
        // A missing text yields an empty string, whereas a missing database throws.
        return DialogueDatabaseExtension::GetLocalizedStringDirectly(*database, key, languageCode).value_or("");
    }
};

void AddGlobalBoss(SceneObject& host)
{
    auto& boss = host.AddComponent<LabelLocalizerBoss>();
    // Disabled while its fields are set, so that whatever it does on being enabled sees both
    // values.
    boss.SetEnabled(false);
    boss.GlobalGetKey = true;
    boss.ForceChangesToStaticList = true;
    boss.SetEnabled(true);
}

/// The source is not the button's own, since a click often hides its button or ends its scene.
void AddClickSound(SceneObject& host)
{
    auto* source = &host.AddComponent<AudioSource>();
    Button::OnAnyClicked().Add(source, [source] { AudioPlayer::Play(source, "click"); });
}

} // namespace

void OpenAppServices()
{
    Runtime::Provide<qel3::ILogTexts>(std::make_shared<LogTexts>());

    Scene& scene = Scene::Instance();
    SceneObject& host = SceneObject::Create("AppServices", scene.Root());
    // The click handler keeps a plain pointer to a component of this host, so the host must not go
    // away with a scene.
    scene.KeepAcrossLoads(host);
    AddGlobalBoss(host);
    AddClickSound(host);
}

} // namespace orbisk
