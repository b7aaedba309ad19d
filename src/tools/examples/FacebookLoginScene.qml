import Orbisk

ExampleScreenScene {
    titleKey: "ExamplesFacebook"
    screen: example
    FacebookLogin { id: example }
}
