/*
 * Fills the button's game settings from the continent name that QML sets, and gives that name back
 * when it is read.
 */
#include "geo_game/globe/view/continent_clickable.h"

#include "geo_game/globe/motion/continent_view.h"

#include <QQmlInfo>

namespace orbisk {
namespace {

constexpr int CONTINENT_QUESTIONS = 10;
constexpr int WORLD_QUESTIONS = 20;
constexpr float SECONDS_PER_QUESTION = 15;

} // namespace

QString ContinentClickable::ContinentName() const
{
    return QString::fromStdString(EnumName(ContinentGameSettings->Continent));
}

void ContinentClickable::SetContinentName(const QString& name)
{
    const auto continent = TryParseEnum<ContinentType>(name.toStdString());
    if (!continent) {
        qmlWarning(this) << name << " is no continent";
        // An unknown name leaves the earlier settings untouched.
        return;
    }
    // The assignment below goes into the shared object instead of replacing the pointer, so
    // whoever already holds it sees the new values. It overwrites the whole object: fields that
    // are not listed return to their defaults, including a mode that was written before.
    const auto [state, limit] = ContinentView::Of(*continent);
    *ContinentGameSettings = {.Continent = *continent,
                              .CountryLimit =
                                  continent == ContinentType::AllWorld ? WORLD_QUESTIONS : CONTINENT_QUESTIONS,
                              .TimeLimit = SECONDS_PER_QUESTION,
                              .DefaultContinentGlobeState = state,
                              .GlobeLimit = limit};
}

} // namespace orbisk
