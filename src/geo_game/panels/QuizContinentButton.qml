import QtQuick
import Orbisk

// A quiz's continent, which may be locked.
ContinentFace {
    id: face

    property alias clickable: quiz

    locks: true

    GameContinentClickable {
        id: quiz
        continent: face.continent
        progressLabel: face.progressLabel; lockedSprite: face.lockedSprite; star: face.star
        pinActive: face.pinActive; pinInactive: face.pinInactive
    }
}
