/*
 * Stores what operators announce in the school's containers. The maintenance schedule is one
 * container that a later call rewrites, a catalogue version is written into an existing entry, and
 * a startup message becomes a container of its user.
 */
#include "school_server/rules/notices.h"

namespace orbisk::school {

void SetMaintenance(School& school, std::int64_t startsIn, std::int64_t duration)
{
    const JsonObject description = Description({"Maintenance", "Технічні роботи", "Технические работы"},
                                               {"We are tidying up the school server. Come back soon!",
                                                "Ми наводимо лад на шкільному сервері. Повертайся трохи згодом!",
                                                "Мы наводим порядок на школьном сервере. Возвращайся чуть позже!"});
    Container* schedule = school.Find(SERVICE_USER, named::MAINTENANCE);
    // The whole value is replaced, so nothing of an earlier schedule stays. With the school's
    // clock at 1000 and `startsIn` 60, the start is 1060, while the duration is stored as given.
    school.Change(schedule ? *schedule : school.Put({.name = named::MAINTENANCE})) = {
        {"sv", 0}, {"start_date", school.Now() + startsIn}, {"duration", duration}, {"description", description}};
}

void SetCatalogueVersion(School& school, const std::string& techName, const std::string& version)
{
    for (auto& platform : school.Change(techName, named::CATALOGUE_ENTRY).at("platforms").as_object()) {
        // Sets the member, or adds it where a platform has none.
        platform.value().as_object()["version"] = version;
    }
}

std::string SendStartupMessage(School& school, const std::string& login, const Text& title, const Text& text,
                               bool showOnce)
{
    // Checked first, so that no message is stored for a user who does not exist.
    if (!school.accounts.Exists(login)) {
        throw Refusal(404, "No such user: " + login);
    }
    const JsonObject value{{"show", true},
                           {"show_once", showOnce},
                           {"application", "common"},
                           {"title", Localized(title)},
                           {"description", Localized(text)}};
    // Not server-side only: the client switches it off.
    return school
        .Put({.name = "startup_message",
              .owner = login,
              .perm = PRIVATE,
              .type = payload::STARTUP_MESSAGE,
              .value = value})
        .uuid;
}

} // namespace orbisk::school
