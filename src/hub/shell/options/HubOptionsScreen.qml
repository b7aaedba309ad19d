import Orbisk

// The hub's options page, with the menu that opens and closes it and the manager of its form. It is a file of its own
// so that the hub names it, and it and the whole form are compiled only when the pupil first opens the options.
OptionsPage {
    id: page

    VistalEscMenu { optionsPanel: manager }
    VistalOptionsEscPanel {
        id: manager
        startsShown: false; applyButton: page.applyClickable; graphics_container_object: page.graphics
    }
}
