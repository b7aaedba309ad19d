import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesConfigLoad"
    screen: example
    ExampleConfigLoad { id: example }
}
