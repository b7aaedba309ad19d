/*
 * Holds one loaded QML scene at a time under the window's root, and swaps it for another at a
 * fixed point of the frame. `Load` only checks and records a name; `LoadRequested` takes it in the
 * destroy phase, clears the old scene through `Unload`, and builds the new one dormant before
 * bringing it to life. Objects given to `KeepAcrossLoads` move to the root and outlive the swap.
 * `Close` ends everything, after which `Window` and `Root` throw.
 */
#include "scene/stage/scene.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/data_only/ui_camera.h"
#include "scene/layout/layers.h"
#include "scene/objects/lifecycle.h"
#include "scene/objects/templates.h"
#include "scene/stage/scene_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QRegularExpression>

namespace orbisk {
namespace {

void FillParent(QQuickItem& item)
{
    QQmlProperty::write(&item, "anchors.fill", QVariant::fromValue(item.parentItem()));
}

} // namespace

Scene& Scene::Instance()
{
    return Runtime::Get<Scene>();
}

Scene::Scene() : m_engine(std::make_unique<QQmlEngine>()), m_window(std::make_unique<SceneWindow>())
{
    // Qt Quick's later additions to Item, such as `activeFocusOnTab`, reach our subclasses only through this.
    [[maybe_unused]] static const int itemRevisions = qmlRegisterAnonymousType<QQuickItem, 254>("Orbisk", 1);

    Root().AddComponent<UiCamera>();
    m_overlay = &SceneObject::Create<Panel>("Overlay", Root());
    m_overlay->SetDepth(Layer::Popup);
    FillParent(*m_overlay);
}

Scene::~Scene()
{
    Close();
}

void Scene::AfterConstruction()
{
    MainLoop::Instance().On(FramePhase::Destroy).Add(this, &Scene::LoadRequested);
    Runtime::OnClosing().Add(this, &Scene::Close);
}

QQuickWindow& Scene::Window() const
{
    if (!m_window)
        throw ObjectDisposedError("The scene has been closed");
    return *m_window;
}

UiRoot& Scene::Root() const
{
    return static_cast<SceneWindow&>(Window()).Root();
}

void Scene::Load(std::string name)
{
    // Called for its check: a bad name throws here, at the caller, before anything is unloaded.
    TemplateOf(name);
    m_requested = std::move(name);
}

void Scene::LoadRequested()
{
    // The request is emptied first, so a `Load` made while this one runs is kept for the next
    // pass.
    if (auto name = std::exchange(m_requested, std::nullopt))
        LoadNow(std::move(*name));
}

void Scene::LoadNow(std::string name)
{
    QQmlComponent& source = TemplateOf(name);
    Unload();
    m_name = std::move(name);
    m_loadTime = MainLoop::Instance().GameTime();

    m_top = &InstantiateDormant(source, Root());
    if (m_top->objectName().isEmpty())
        m_top->SetName(m_name);
    FillParent(*m_top);
    // A new scene may bring its own copy of a survivor. One whose path matches the path recorded
    // in `KeepAcrossLoads` is destroyed while still dormant.
    for (SceneObject* object : m_top->FindAllInChildren<SceneObject>(Inactive::Include)) {
        if (std::ranges::count(m_survivors, object->Path(), &Survivor::path) > 0)
            object->DestroyNow();
    }
    m_top->BringToLife();
    OnLoaded.Raise();
}

void Scene::Unload()
{
    if (m_name.empty())
        return;
    std::erase_if(m_survivors, [](const Survivor& survivor) { return !survivor.object; });
    SceneObject* top = m_top;
    bool leavesSurvivors = false;
    for (const Survivor& survivor : m_survivors) {
        // Must be asked before the move, after which the survivor is no longer under `top`.
        leavesSurvivors |= top && top->isAncestorOf(survivor.object);
        survivor.object->SetParent(Root(), Keep::WorldPosition);
    }

    for (const SceneObject* parent : std::array<SceneObject*, 2>{m_overlay, &Root()}) {
        for (SceneObject* child : parent->Children()) {
            // The overlay is itself a child of the root; it stays, and only its children are
            // cleared.
            if (child != m_overlay &&
                std::ranges::none_of(m_survivors, [&](auto& each) { return each.object == child; }))
                child->DestroyNow();
        }
    }
    auto& lifecycle = Runtime::Get<Lifecycle>();
    // The bindings and templates of a survivor live in the QML context of the scene that it came from.
    if (leavesSurvivors)
        lifecycle.Spare(*top);
    lifecycle.DeleteDestroyed();
    Guarded("Unloading a scene", [this] { OnUnloaded.Raise(); });
}

void Scene::Close()
{
    if (!m_window)
        return;
    EndLifetime();
    for (SceneObject* child : Root().Children())
        child->DestroyNow();
    Runtime::Get<Lifecycle>().DeleteDestroyed();
    // The window and its items go before the templates, and the engine that both rely on goes
    // last.
    m_window.reset();
    m_templates.clear();
    m_engine.reset();
}

Seconds Scene::TimeSinceLoad() const
{
    return MainLoop::Instance().GameTime() - m_loadTime;
}

void Scene::KeepAcrossLoads(SceneObject& object)
{
    if (&object != &Root())
        m_survivors.push_back({&object, object.Path()});
}

SceneObject* Scene::Find(std::string_view path) const
{
    // The leading slashes make whole names match: `Bar` finds `Hud/Bar` but not `Hud/ToolBar`.
    const std::string ending = "/" + std::string(path);
    for (SceneObject* object : FindAll<SceneObject>()) {
        if (path.ends_with(object->Name()) && ("/" + object->Path()).ends_with(ending))
            return object;
    }
    return nullptr;
}

QQmlComponent& Scene::TemplateOf(const std::string& typeName)
{
    if (const auto known = m_templates.find(typeName); known != m_templates.end())
        return *known->second;

    // The name becomes source text.
    const QString name = QString::fromStdString(typeName);
    // Only a capital letter followed by word characters passes, so `Main {}` is refused and
    // nothing but a type name reaches the source below.
    if (!QRegularExpression(R"(\A[A-Z]\w*\z)").match(name).hasMatch())
        throw ArgumentError("\"" + typeName + "\" is not the name of a QML type");

    auto source = std::make_unique<QQmlComponent>(m_engine.get());
    source->setData(("import Orbisk\n" + name + " {}").toUtf8(), QUrl("qrc:/by_name/" + name.toLower()));
    if (!source->isReady())
        throw ArgumentError(source->errorString().toStdString());
    // Stored only once ready, so a name that failed is compiled anew when asked again.
    return *(m_templates[typeName] = std::move(source));
}

} // namespace orbisk
