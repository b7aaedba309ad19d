#include "hub/shell/controller/hub_panels.h"

#include "platform/errors.h"
#include "scene/objects/deferred.h"
#include "scene/objects/templates.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <fmt/format.h>

namespace orbisk {
namespace {

#define ORBISK_HUB_ROW_OF_SLOT(field, panel, ...) HubScreen{__VA_ARGS__},
#define ORBISK_HUB_ROW(...) HubScreen{__VA_ARGS__},
constexpr HubScreen SCREENS[] = {ORBISK_HUB_SCREENS(ORBISK_HUB_ROW_OF_SLOT, ORBISK_HUB_ROW)};
#undef ORBISK_HUB_ROW_OF_SLOT
#undef ORBISK_HUB_ROW

/// The one that hub/Hub.qml writes: the stand-in of that name, or the screen itself. Its creation hooks may not have
/// run yet.
SceneObject* WrittenInHub(const QQuickItem& hub, const HubScreen& screen)
{
    for (QQuickItem* child : hub.childItems()) {
        const auto* standIn = qobject_cast<const Deferred*>(child);
        auto* object = qobject_cast<SceneObject*>(child);
        if (object && (standIn ? standIn->name == screen.name : object->Name() == screen.name))
            return object;
    }
    throw InvalidOperationError(fmt::format("The hub writes no \"{}\"", screen.name));
}

} // namespace

std::string HubScreen::Qml() const
{
    const std::string depthLine = depth == 0 ? "" : fmt::format("; depth: {}", depth);
    return fmt::format("{} {{ objectName: \"{}\"{} }}", file, name, depthLine);
}

std::span<const HubScreen> AllHubScreens()
{
    return SCREENS;
}

const HubScreen& HubScreenNamed(std::string_view name)
{
    for (const HubScreen& screen : SCREENS) {
        if (screen.name == name)
            return screen;
    }
    throw ArgumentError(fmt::format("The hub has no screen \"{}\"", name));
}

std::string HubScreensQml(std::initializer_list<std::string_view> names)
{
    std::string qml;
    for (std::string_view name : names)
        qml += HubScreenNamed(name).Qml() + "\n";
    return qml;
}

HubScreens::HubScreens(QQuickItem* parent) : SceneObject(parent)
{
    // The stand itself is never seen and takes no part in layouts.
    setVisible(false);
    setSize({0, 0});
}

void HubScreens::OnCreate()
{
    QQuickItem& hub = *parentItem();
    QQuickItem* previous = this;
    for (const HubScreen& screen : SCREENS) {
        SceneObject* placed = nullptr;
        if (screen.built == Built::InHub) {
            placed = WrittenInHub(hub, screen);
        } else {
            // The same text that a test loads, or a stand-in that names the screen's file, so that the file is
            // compiled only when the screen is first asked for.
            const std::string depthValue = screen.depth == 0 ? "" : fmt::format(", depth: {}", screen.depth);
            const std::string text =
                screen.built == Built::AtOnce
                    ? screen.Qml()
                    : fmt::format(R"(Deferred {{ name: "{0}"; screen: "{1}"; values: ({{ objectName: "{0}"{2} }}) }})",
                                  screen.name, screen.file, depthValue);
            auto* source = new QQmlComponent(qmlEngine(this), this);
            source->setData(QByteArray::fromStdString("import Orbisk\n" + text),
                            QUrl(QString::fromStdString(fmt::format("qrc:/hub_screens/{}", screen.name))));
            if (!source->isReady())
                throw InvalidOperationError(source->errorString().toStdString());
            placed = &InstantiateDormant(*source, hub);
        }
        placed->stackAfter(previous);
        previous = placed;
        if (screen.built != Built::InHub)
            placed->BringToLife();
    }
}

} // namespace orbisk
