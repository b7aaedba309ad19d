import QtQuick
import Orbisk

// Drawn in software. Nothing else has started, so the pupil's language is not known: it speaks all three.
Page {
    EmptyState {
        spriteName: "warning"
        title: "Orbisk needs OpenGL"
        text: "This computer's graphics driver does not offer OpenGL 2.1. Ask whoever looks after it to install or update the driver."
    }
    Label {
        alignment: Label.Center
        muted: true
        text: "Для Orbisk потрібен OpenGL 2.1. Попросіть адміністратора встановити або оновити відеодрайвер."
    }
    Label {
        alignment: Label.Center
        muted: true
        text: "Для Orbisk нужен OpenGL 2.1. Попросите администратора установить или обновить видеодрайвер."
    }
}
