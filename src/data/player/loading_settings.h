#pragma once

#include <set>

namespace orbisk::qel3 {

enum class UserDataPart {
    Avatar,
    CharacterConfig,
    IslandConfig,
    Level,
    Experience,
    Skill,
    Items,
    Tasks,
    Rewards,
    Credentials,
    IndexedInfo,
    DoneTasks,
    AssociatedSchoolData,
    AccountsData,
    VotesData,
    Duties,
    Library,
};

/// Which parts of a user's data are loaded. A part that is off does not hold back the readiness of its set.
class IUserDataLoadingSettings {
public:
    virtual ~IUserDataLoadingSettings() = default;

    virtual bool IsEnabled(UserDataPart part) const = 0;

    bool IsAvatarLoadingEnabled() const { return IsEnabled(UserDataPart::Avatar); }
    bool IsCharacterConfigLoadingEnabled() const { return IsEnabled(UserDataPart::CharacterConfig); }
    bool IsIslandConfigLoadingEnabled() const { return IsEnabled(UserDataPart::IslandConfig); }
    bool IsLevelLoadingEnabled() const { return IsEnabled(UserDataPart::Level); }
    bool IsExperienceLoadingEnabled() const { return IsEnabled(UserDataPart::Experience); }
    bool IsSkillLoadingEnabled() const { return IsEnabled(UserDataPart::Skill); }
    bool IsItemsLoadingEnabled() const { return IsEnabled(UserDataPart::Items); }
    bool IsTasksLoadingEnabled() const { return IsEnabled(UserDataPart::Tasks); }
    bool IsRewardsLoadingEnabled() const { return IsEnabled(UserDataPart::Rewards); }
    bool IsCredentialsLoadingEnabled() const { return IsEnabled(UserDataPart::Credentials); }
    bool IsIndexedInfoLoadingEnabled() const { return IsEnabled(UserDataPart::IndexedInfo); }
    bool IsDoneTasksLoadingEnabled() const { return IsEnabled(UserDataPart::DoneTasks); }
    bool IsAssociatedSchoolDataLoadingEnabled() const { return IsEnabled(UserDataPart::AssociatedSchoolData); }
    bool IsAccountsDataLoadingEnabled() const { return IsEnabled(UserDataPart::AccountsData); }
    bool IsVotesDataLoadingEnabled() const { return IsEnabled(UserDataPart::VotesData); }
    bool IsDutiesLoadingEnabled() const { return IsEnabled(UserDataPart::Duties); }
    bool IsLibraryLoadingEnabled() const { return IsEnabled(UserDataPart::Library); }
};

/// At first everything is on but the level, the skills and the done tasks.
class UserDataLoadingSettings : public IUserDataLoadingSettings {
public:
    /// The duties and their schools go on and off together.
    bool IsEnabled(UserDataPart part) const override;
    void SetEnabled(UserDataPart part, bool enabled);

private:
    std::set<UserDataPart> m_disabled{UserDataPart::Level, UserDataPart::Skill, UserDataPart::DoneTasks};
};

enum class GeneralDataPart {
    ItemsData,
    StudySubjectsData,
    SkillsData,
    GamesData,
    Curriculums,
    Vellacads,
    Tasks,
};

/// Which parts the general data fetches in its own load.
class IGeneralDataLoadingSettings {
public:
    virtual ~IGeneralDataLoadingSettings() = default;

    virtual bool IsEnabled(GeneralDataPart part) const = 0;

    bool IsItemsDataLoadingEnabled() const { return IsEnabled(GeneralDataPart::ItemsData); }
    bool IsStudySubjectsDataLoadingEnabled() const { return IsEnabled(GeneralDataPart::StudySubjectsData); }
    bool IsSkillsDataLoadingEnabled() const { return IsEnabled(GeneralDataPart::SkillsData); }
    bool IsGamesDataLoadingEnabled() const { return IsEnabled(GeneralDataPart::GamesData); }
    bool IsCurriculumsLoadingEnabled() const { return IsEnabled(GeneralDataPart::Curriculums); }
    bool IsVellacadsLoadingEnabled() const { return IsEnabled(GeneralDataPart::Vellacads); }
    bool IsTasksLoadingEnabled() const { return IsEnabled(GeneralDataPart::Tasks); }
};

/// At first everything is off.
class GeneralDataLoadingSettings : public IGeneralDataLoadingSettings {
public:
    /// The curriculums count only along with the study subjects, and switching them on switches those on too.
    bool IsEnabled(GeneralDataPart part) const override;
    void SetEnabled(GeneralDataPart part, bool enabled);

private:
    std::set<GeneralDataPart> m_enabled;
};

} // namespace orbisk::qel3
