#pragma once

#include "geo_game/round/game_settings.h"
#include "ui/generic_panels/generic_element.h"

namespace orbisk {

/// A button that starts a game on a continent: `ContinentClickable { continent: "Europe" }`.
class ContinentClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString continent READ ContinentName WRITE SetContinentName)

public:
    /// The continent's view, limit and number of questions. The panel writes the mode into this very object, and the
    /// game keeps it.
    const std::shared_ptr<GameSettings> ContinentGameSettings = std::make_shared<GameSettings>();

private:
    QString ContinentName() const;
    void SetContinentName(const QString& name);
};

} // namespace orbisk
