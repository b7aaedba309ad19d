import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesRegistration"
    screen: example
    ExampleRegistration { id: example }
}
