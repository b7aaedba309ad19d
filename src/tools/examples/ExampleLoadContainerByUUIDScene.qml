import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesContainerByUuid"
    screen: example
    ExampleLoadContainerByUUID { id: example }
}
