#pragma once

#include "scene/objects/authored.h"
#include "scene/objects/component.h"

namespace orbisk {

/// Switches listed components and objects on, off or away, in development builds only or in production builds only:
/// test controls that only developers see, for example. A component is switched through a boolean property named
/// "enabled", found at run time, and left alone when it has none.
class DevelopmentBuildHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum ActivationTypes { DevelopmentBuild = 0, ProductionBuild = 1 };
    Q_ENUM(ActivationTypes)
    enum StartTypes { OnCreated = 0, OnStarted = 1, OnEnabled = 2 };
    Q_ENUM(StartTypes)
    enum ActionTypes { Enable = 0, Disable = 1, Toggle = 2, Destroy = 3 };
    Q_ENUM(ActionTypes)

    AUTHORED_REFS(QObject, TargetComponents)
    AUTHORED_REFS(SceneObject, TargetObjects)
    AUTHORED(orbisk::DevelopmentBuildHandler::ActivationTypes, ActivateOn, DevelopmentBuild)
    AUTHORED(orbisk::DevelopmentBuildHandler::StartTypes, StartType, OnStarted)
    AUTHORED(orbisk::DevelopmentBuildHandler::ActionTypes, Action, Enable)

    /// Applies the action once, if the build is the one it acts on.
    void UpdateStatus();

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
};

/// One group of the forwarder's targets.
class ForwardInstruction : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_TEXT(GroupName)
    AUTHORED_REFS(SceneObject, TargetObjects)
};

/// Calls a method by name on every object of a group: "group:method" without an argument, "group:method:argument"
/// with that text. Controls and animations of a scene invoke it; the call goes through Qt's meta-objects to each
/// component that has such a method. A malformed text throws `ArgumentError` before anything is sent.
class GenericMethodForwarder : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REFS(ForwardInstruction, TheList)

    Q_INVOKABLE void ForwardMethod(const QString& inString);
    void ForwardMethod(std::string_view inString);

    struct Parsed {
        std::string identifier;
        std::string methodName;
        std::optional<std::string> methodArgument;
    };
    static Parsed ParserAndFinder(std::string_view inString);
};

/// A receiver for trying the forwarder out: each form logs what it was given, as a warning.
class ReceiveAndReport : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SayThis(const QString& text);
    Q_INVOKABLE void SayThisZeroParams();
    Q_INVOKABLE void SayThisTwoParams(const QString& text, const QString& text2);
};

} // namespace orbisk
