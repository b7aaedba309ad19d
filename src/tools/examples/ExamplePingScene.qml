import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesPing"
    screen: example
    ExamplePing { id: example }
}
