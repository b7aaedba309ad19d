#include "tools/debug/build_switches.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "scene/objects/messages.h"
#include "tools/debug/build_kind.h"

#include <QMetaProperty>

#include <algorithm>

namespace orbisk {
namespace {

/// The component's public boolean "enabled", if it has one.
std::optional<QMetaProperty> EnabledProperty(const QObject& component)
{
    const QMetaObject& type = *component.metaObject();
    const int index = type.indexOfProperty("enabled");
    if (index < 0)
        return std::nullopt;
    const QMetaProperty property = type.property(index);
    if (property.metaType() != QMetaType::fromType<bool>() || !property.isWritable())
        return std::nullopt;
    return property;
}

} // namespace

void DevelopmentBuildHandler::OnCreate()
{
    if (StartType == OnCreated)
        UpdateStatus();
}

void DevelopmentBuildHandler::Start()
{
    if (StartType == OnStarted)
        UpdateStatus();
}

void DevelopmentBuildHandler::OnEnable()
{
    if (StartType == OnEnabled)
        UpdateStatus();
}

void DevelopmentBuildHandler::UpdateStatus()
{
    const bool isDevelopment = BuildKind::IsDevelopmentBuild();
    if ((ActivateOn == DevelopmentBuild) != isDevelopment)
        return;

    if (Action == Destroy) {
        for (const Ref<QObject>& component : TargetComponents) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
                behaviour->DestroyNow();
        }
        for (const Ref<SceneObject>& object : TargetObjects) {
            if (object)
                object->DestroyNow();
        }
        std::erase_if(TargetComponents, [](const Ref<QObject>& target) { return !target; });
        std::erase_if(TargetObjects, [](const Ref<SceneObject>& target) { return !target; });
        return;
    }

    for (const Ref<QObject>& component : TargetComponents) {
        if (!component)
            continue;
        const auto property = EnabledProperty(*component);
        if (!property)
            continue;
        const bool current = property->read(component.get()).toBool();
        property->write(component.get(), Action == Enable ? true : Action == Disable ? false : !current);
    }
    for (const Ref<SceneObject>& object : TargetObjects) {
        if (object)
            object->SetActive(Action == Enable ? true : Action == Disable ? false : !object->IsActive());
    }
}

GenericMethodForwarder::Parsed GenericMethodForwarder::ParserAndFinder(std::string_view inString)
{
    if (inString.empty())
        throw ArgumentError("provided identifier may not be null or empty!");
    const auto colons = std::ranges::count(inString, ':');
    if (colons < 1 || colons > 2)
        throw ArgumentError("inString must have ONE or TWO separators (:)");

    const auto first = inString.find(':');
    Parsed parsed{std::string(inString.substr(0, first)), {}, {}};
    LogInfo("identifier = " + parsed.identifier);
    const std::string_view rest = inString.substr(first + 1);
    LogInfo("secondHalf = " + std::string(rest));
    if (const auto second = rest.find(':'); second != std::string_view::npos) {
        parsed.methodName = rest.substr(0, second);
        parsed.methodArgument = std::string(rest.substr(second + 1));
    } else {
        parsed.methodName = rest;
    }
    if (parsed.identifier.empty())
        throw ArgumentError("identifier length cannot be zero");
    if (parsed.methodName.empty())
        throw ArgumentError("methodName length cannot be zero");
    return parsed;
}

void GenericMethodForwarder::ForwardMethod(const QString& inString)
{
    ForwardMethod(inString.toStdString());
}

void GenericMethodForwarder::ForwardMethod(std::string_view inString)
{
    LogWarning("Start method forwarding. InString: " + std::string(inString));
    const Parsed parsed = ParserAndFinder(inString);
    const QVariant argument =
        parsed.methodArgument ? QVariant(QString::fromStdString(*parsed.methodArgument)) : QVariant();

    // A receiver may change the lists; walk copies.
    const std::vector<Ref<ForwardInstruction>> instructions = TheList;
    for (const Ref<ForwardInstruction>& instruction : instructions) {
        if (!instruction || instruction->GroupName != parsed.identifier)
            continue;
        const std::vector<Ref<SceneObject>> targets = instruction->TargetObjects;
        for (const Ref<SceneObject>& target : targets) {
            if (!target) {
                LogWarning("null object in forward list; skipping");
                continue;
            }
            LogWarning(fmt::format("sending {}, {}, {}", target->Name(), parsed.methodName,
                                   parsed.methodArgument.value_or("")));
            SendMessage(*target, parsed.methodName, argument);
        }
    }
}

void ReceiveAndReport::SayThis(const QString& text)
{
    LogWarning("Saying " + text.toStdString());
}

void ReceiveAndReport::SayThisZeroParams()
{
    LogWarning("Saying (no params)");
}

void ReceiveAndReport::SayThisTwoParams(const QString& text, const QString& text2)
{
    LogWarning("Saying " + text.toStdString() + ";" + text2.toStdString());
}

} // namespace orbisk
