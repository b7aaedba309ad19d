/*
 * Turns enumeration values into texts in Ukrainian, English and Russian by looking them up in
 * constant tables. Find searches a table for the value, and Localized builds the result from the
 * row or from a fixed fallback. View statuses take their own path: they throw when there is no
 * row, and they list the languages in another order.
 */
#include "core/values/translations.h"

#include "platform/errors.h"

namespace orbisk::qel3 {
namespace {

// Points at string literals, so the tables are compile-time constants and their texts live as long
// as the program.
struct Texts {
    const char* uk;
    const char* en;
    const char* ru;
};

// The lookup compares `value`, so the order of rows has no effect and gaps between the
// enumeration's numbers need no filler.
template <class Enum>
struct Row {
    Enum value;
    Texts texts;
};

constexpr Texts NO_TRANSLATION{"немає перекладу", "no translation", "нет перевода"};

// A value added to this enumeration needs a row here, or asking for its text throws; the other
// tables fall back instead.
constexpr Row<ViewStatusType> VIEW_STATUSES[] = {
    {ViewStatusType::NotViewed, {"Не переглянуто", "Not viewed", "Не просмотрено"}},
    {ViewStatusType::Viewed, {"Переглянуто", "Viewed", "Просмотрено"}},
};

constexpr Row<DutyLevel> DUTY_LEVELS[] = {
    {DutyLevel::Nobody, {"Нe користувач", "Not a user", "Не пользователь"}},
    {DutyLevel::Guest, {"Гість", "Guest", "Гость"}},
    {DutyLevel::Pupil, {"Учень", "Pupil", "Ученик"}},
    {DutyLevel::PupilDailyAdmin, {"Черговий", "Pupil on duty", "Дежурный"}},
    {DutyLevel::PupilSubadmin, {"Заступник старости", "Subprefect", "Заместитель старосты"}},
    {DutyLevel::PupilAdmin, {"Староста", "Prefect", "Староста"}},
    {DutyLevel::Teacher, {"Вчитель", "Teacher", "Учитель"}},
    {DutyLevel::GroupAdmin, {"Класний керівник", "Group admin", "Классный руководитель"}},
    {DutyLevel::SchoolAdmin, {"Директор", "School director", "Директор"}},
    {DutyLevel::SchoolOwner, {"Власник", "Owner", "Владелец"}},
};

constexpr Row<TicketStatusType> TICKET_STATUSES[] = {
    {TicketStatusType::Undefined, {"Невизначено", "Undefined", "Неопределено"}},
    {TicketStatusType::Preparing, {"Чернетка", "Draft", "Черновик"}},
    {TicketStatusType::Active, {"Активно", "Active", "Активно"}},
    {TicketStatusType::Success, {"Успішно", "Success", "Успешно"}},
    {TicketStatusType::Abandoned, {"Відхилено", "Abandoned", "Отклонено"}},
    {TicketStatusType::Failed, {"Провалено", "Failed", "Провалено"}},
    {TicketStatusType::Canceled, {"Скасовано", "Canceled", "Отменено"}},
};

// Other container types have no row and get the fallback texts.
constexpr Row<ContainerType> CONTAINER_TYPES[] = {
    {ContainerType::QEL3YulmLesson, {"Урок", "Lesson", "Урок"}},
};

constexpr Row<DutyRequestStatusType> DUTY_REQUEST_STATUSES[] = {
    {DutyRequestStatusType::Unknown, {"Невідомо", "Unknown", "Неизвестно"}},
    {DutyRequestStatusType::Active, {"Обробляється", "Active", "Обрабатывается"}},
    {DutyRequestStatusType::Approved, {"Прийнята", "Approved", "Принята"}},
    {DutyRequestStatusType::Rejected, {"Відхилена", "Rejected", "Отклонена"}},
    {DutyRequestStatusType::Canceled, {"Скасована", "Canceled", "Отменена"}},
};

// The array reference lets the compiler deduce the size. The result points into the table itself,
// or is null when no row matches.
template <class Enum, std::size_t SIZE>
const Texts* Find(const Row<Enum> (&table)[SIZE], Enum value)
{
    const auto* row = std::ranges::find(table, value, &Row<Enum>::value);
    return row == std::end(table) ? nullptr : &row->texts;
}

LocalizedString Localized(const Texts* found)
{
    const Texts& texts = found ? *found : NO_TRANSLATION;
    // This constructor stores the English text as the default and also as the Ukrainian one, so
    // the next line has to overwrite the latter. For DutyLevel::Pupil, "uk" first holds "Pupil"
    // and then "Учень", while the default stays "Pupil".
    LocalizedString result(texts.en);
    result.Set(Translations::UK, texts.uk);
    // Setting English explicitly makes "en" appear in Languages(); the default alone would answer
    // a lookup but not be listed.
    result.Set(Translations::EN, texts.en);
    result.Set(Translations::RU, texts.ru);
    return result;
}

} // namespace

Indexator<std::string> Translations::SupportedLanguages() const
{
    // This order matches what Localized produces, not the order of the view statuses.
    return std::vector<std::string>{UK, EN, RU};
}

LocalizedString Translations::operator[](ViewStatusType status) const
{
    // Checked here and not left to Localized, which would replace the null with the fallback.
    const Texts* texts = Find(VIEW_STATUSES, status);
    if (!texts)
        throw KeyNotFoundError("No translation for the view status " + EnumName(status));

    // This table lists English last.
    LocalizedString result(texts->en);
    // "uk" already exists from the constructor and keeps the first place, so Languages() gives uk,
    // ru, en.
    result.Set(UK, texts->uk);
    result.Set(RU, texts->ru);
    result.Set(EN, texts->en);
    return result;
}

LocalizedString Translations::operator[](DutyLevel level) const
{
    // A number between the levels, such as 204, has no row and gives the fallback.
    return Localized(Find(DUTY_LEVELS, level));
}

LocalizedString Translations::operator[](TicketStatusType status) const
{
    return Localized(Find(TICKET_STATUSES, status));
}

LocalizedString Translations::operator[](ContainerType type) const
{
    return Localized(Find(CONTAINER_TYPES, type));
}

LocalizedString Translations::operator[](DutyRequestStatusType status) const
{
    // Every named status has a row, so only a number outside the enumeration reaches the fallback.
    return Localized(Find(DUTY_REQUEST_STATUSES, status));
}

} // namespace orbisk::qel3
