#pragma once

#include "scene/stage/ui_root.h"

#include <map>

class QQmlComponent;

namespace orbisk {

class SceneWindow;

/// The window, the QML engine and the scene that is loaded in them. A service of the runtime, which takes everything
/// down as it closes. It needs a `QGuiApplication`; whoever runs the application shows the window and ticks the loop.
///
/// A scene is a QML type of the module `Orbisk` with a scene object at its top, which is stretched over the screen.
class Scene : public Owner {
public:
    static Scene& Instance();

    Scene();
    ~Scene() override;

    QQuickWindow& Window() const;
    QQmlEngine& Engine() const { return *m_engine; }
    UiRoot& Root() const;
    /// Covers the screen, above the scene: the parent for pop-ups. It is emptied when a scene is unloaded.
    Panel& Overlay() const { return *m_overlay; }

    /// Replaces the scene at the end of this frame. Throws at once if there is no such scene.
    void Load(std::string name);
    void Reload() { Load(m_name); }
    /// For the first scene; not from within a hook.
    void LoadNow(std::string name);

    /// In game time.
    Seconds TimeSinceLoad() const;

    /// Lets `object` outlive its scene, as a child of the root. Loading that scene again brings no second copy of it.
    void KeepAcrossLoads(SceneObject& object);

    /// The first active object of that name or path.
    SceneObject* Find(std::string_view path) const;
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const
    {
        return Root().FindInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const
    {
        return Root().FindAllInChildren<T>(inactive);
    }

    /// The template of a QML type, such as "GameRow". Throws `ArgumentError` if it is unknown or does not compile.
    QQmlComponent& TemplateOf(const std::string& typeName);

    /// Destroys every object, the window and the engine. The runtime calls it as it closes.
    void Close();

    /// After the objects of the old scene are destroyed, and before the new one is made.
    Event<> OnUnloaded;
    Event<> OnLoaded;

private:
    struct Survivor {
        Ref<SceneObject> object;
        std::string path;
    };

    void AfterConstruction() override;
    void LoadRequested();
    void Unload();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SceneWindow> m_window;
    Ref<Panel> m_overlay;
    Ref<SceneObject> m_top;
    std::map<std::string, std::unique_ptr<QQmlComponent>> m_templates;
    std::vector<Survivor> m_survivors;
    std::string m_name;
    std::optional<std::string> m_requested;
    Seconds m_loadTime{};
};

} // namespace orbisk
