import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesSaveRestore"
    screen: example
    ExampleSaveRestoreSession { id: example }
}
