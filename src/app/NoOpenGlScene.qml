import QtQuick
import Orbisk

// Drawn in software. Nothing else has started, so the pupil's language is not known: it speaks all three.
Page {
    EmptyState {
        spriteName: "warning"
        title: "Orbisk needs OpenGL 2.1"
        text: ["Попросіть адміністратора встановити або оновити відеодрайвер.",
               "Ask your administrator to install or update the graphics driver.",
               "Попросите администратора установить или обновить видеодрайвер."].join("\n\n") // qmllint disable
    }
}
