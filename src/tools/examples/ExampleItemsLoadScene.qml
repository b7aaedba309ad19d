import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesItemsLoad"
    screen: example
    ExampleItemsLoad { id: example }
}
