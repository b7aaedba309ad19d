import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesAddSchool"
    screen: example
    ExampleAddSchool { id: example }
}
