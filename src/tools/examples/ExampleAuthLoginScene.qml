import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesAuthLogin"
    screen: example
    ExampleAuthLogin { id: example }
}
