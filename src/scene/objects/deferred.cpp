#include "scene/objects/deferred.h"

#include "platform/errors.h"
#include "platform/runtime/runtime.h"
#include "scene/objects/templates.h"
#include "scene/stage/scene.h"

#include <QQmlComponent>
#include <QQmlProperty>
#include <algorithm>

namespace orbisk {
namespace {

struct DeferredRegistry {
    std::vector<Ref<Deferred>> standIns;
    Event<SceneObject&> onBuilt;
};

} // namespace

Deferred::Deferred(QQuickItem* parent) : SceneObject(parent)
{
    // The stand-in itself is never seen and takes no part in layouts.
    setVisible(false);
    setSize({0, 0});
}

void Deferred::OnCreate()
{
    auto& standIns = Runtime::Get<DeferredRegistry>().standIns;
    std::erase_if(standIns, [](const Ref<Deferred>& standIn) { return !standIn; });
    standIns.emplace_back(this);
}

Deferred* Deferred::Naming(std::string_view name)
{
    for (Deferred* standIn : Runtime::Get<DeferredRegistry>().standIns) {
        if (standIn && standIn->name == name)
            return standIn;
    }
    return nullptr;
}

Deferred* Deferred::NamingNear(std::string_view name, const QQuickItem& asker)
{
    // The asker is at index 0, its parent at 1, and so on up to the root.
    std::vector<const QQuickItem*> askersLine;
    for (const QQuickItem* item = &asker; item; item = item->parentItem())
        askersLine.push_back(item);
    Deferred* nearest = nullptr;
    auto nearestHeight = askersLine.size();
    for (Deferred* standIn : Runtime::Get<DeferredRegistry>().standIns) {
        if (!standIn || standIn->name != name)
            continue;
        // How far above the asker the two lines meet.
        const QQuickItem* item = standIn;
        auto meets = askersLine.end();
        for (; item && (meets = std::ranges::find(askersLine, item)) == askersLine.end(); item = item->parentItem()) {
        }
        const auto height = meets == askersLine.end() ? askersLine.size() : size_t(meets - askersLine.begin());
        if (!nearest || height < nearestHeight) {
            nearest = standIn;
            nearestHeight = height;
        }
    }
    return nearest;
}

bool Deferred::BuildNaming(std::string_view name)
{
    Deferred* standIn = Naming(name);
    if (standIn)
        standIn->Build();
    return standIn != nullptr;
}

Event<SceneObject&>& Deferred::OnBuilt()
{
    return Runtime::Get<DeferredRegistry>().onBuilt;
}

SceneObject& Deferred::Build()
{
    if (m_built)
        return *m_built;
    if ((!source && screen.empty()) || !parentItem())
        throw InvalidOperationError("The stand-in for \"" + name + "\" has nothing to build");
    // Reached when making the screen or writing its values asks for the same screen again, which
    // would otherwise recurse.
    if (std::exchange(m_isBuilding, true))
        throw InvalidOperationError("\"" + name + "\" was asked for while it was being built");

    SceneObject* made = nullptr;
    try {
        // The scene keeps the template of a type, so that building again after a let-go compiles nothing.
        made = &InstantiateDormant(source ? *source : Scene::Instance().TemplateOf(screen), *parentItem());
    } catch (...) {
        m_isBuilding = false;
        throw;
    }
    const auto refuse = [&](const std::string& why) {
        made->DestroyNow();
        m_isBuilding = false;
        throw InvalidOperationError("The stand-in for \"" + name + "\" " + why);
    };
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (!QQmlProperty(made, value.key()).write(value.value()))
            refuse("cannot give its screen \"" + value.key().toStdString() + "\"");
    }
    // Checked after the values, since they may set the `objectName`.
    if (made->Name() != name)
        refuse("built \"" + made->Name() + "\"");
    made->stackAfter(this);
    // Set before the creation hooks, so that a hook which asks for this screen gets it instead of
    // the error above.
    m_built = made;
    made->BringToLife();
    // Cleared before the notifications, so a listener may already call `LetGo`.
    m_isBuilding = false;
    Q_EMIT builtChanged();
    OnBuilt().Raise(*made);
    return *made;
}

void Deferred::LetGo()
{
    if (m_isBuilding)
        throw InvalidOperationError("\"" + name + "\" was let go while it was being built");
    // The reference is emptied first, so the screen's last hooks already see it as not built.
    if (SceneObject* built = std::exchange(m_built, nullptr).get()) {
        built->DestroyNow();
        Q_EMIT builtChanged();
    }
}

} // namespace orbisk
