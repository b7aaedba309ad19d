import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesProfileLoading"
    screen: example
    ExamplePlayerProfileLoading { id: example }
}
