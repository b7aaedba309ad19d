#pragma once

#include "scene/objects/scene_object.h"

#include <QVariantMap>

namespace orbisk {

/// Stands where a screen is written, and builds it only when it is first asked for, so that the first frame does not
/// wait for screens that it does not show, and screens that are never opened are never built:
///
///     Deferred { name: "LoginPanel"; LoginScreen {} }
///
/// The screen is built beside the stand-in, in its place among its siblings, from the QML context that it is written
/// in, so that it has the same path, depth and ids in reach as if it were written there itself. Its creation hooks run
/// as it is built, and its start in the next frame if it is active. `name` is the `objectName` of the screen's top,
/// by which it is asked for; building throws `InvalidOperationError` if the top has another.
///
/// A screen that has a file of its own can be named by its type instead, with the values to give its top, so that its
/// file and all that it uses are compiled only when it is first built, and not with the scene that holds it:
///
///     Deferred { name: "EscapeMenuPanel"; screen: "PauseMenu"; values: ({ queryScreen: "QueryPanel" }) }
///
/// Such a screen is made in the engine's own context, and sees no ids of the file that names it. The values, which may
/// give the top its `objectName`, are in place before its creation hooks; building throws `InvalidOperationError` if
/// the top lacks one of them, and `ArgumentError` if the type is unknown or does not compile.
///
/// Main thread only. A screen is built once, and goes with its scene, unless it is let go: the next ask then builds it
/// anew, from the same source or type, with the same values.
class Deferred : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "source")
    /// The screen while it is built, else null, for what is written beside the stand-in to bind to.
    Q_PROPERTY(QQuickItem* built READ BuiltItem NOTIFY builtChanged)

public:
    explicit Deferred(QQuickItem* parent = nullptr);

    AUTHORED_TEXT(name)
    AUTHORED_TEMPLATE(source)
    /// The QML type of the module to build in place of `source`.
    AUTHORED_TEXT(screen)
    AUTHORED(QVariantMap, values)

    /// The one of the live scenes whose screen has that name, built or not; null without any.
    static Deferred* Naming(std::string_view name);
    /// Builds the screen that has that name if it is not built yet. False if no stand-in names it.
    static bool BuildNaming(std::string_view name);
    /// As `Naming`, but of several, the one that stands closest to `asker` in the scene's tree: the screen of the
    /// asker's own scene, where a test holds two.
    static Deferred* NamingNear(std::string_view name, const QQuickItem& asker);
    /// The first `T` within the screen of that name nearest to `asker`, which is built first if `build`; null while it
    /// is not built otherwise, and null if no stand-in names it.
    template <class T>
    static T* Find(std::string_view name, const QQuickItem& asker, bool build)
    {
        Deferred* standIn = NamingNear(name, asker);
        return standIn && (build || standIn->IsBuilt()) ? standIn->Get<T>() : nullptr;
    }
    /// Raised with the top of each screen, once it has been built and its creation hooks have run.
    static Event<SceneObject&>& OnBuilt();

    bool IsBuilt() const { return m_built != nullptr; }
    QQuickItem* BuiltItem() const { return m_built.get(); }
    /// The screen, which is built first if need be.
    SceneObject& Build();
    /// Destroys the screen at once, if it is built, so that the next ask builds it again from its source.
    void LetGo();
    /// The first `T` within the screen, which is built first if need be.
    template <class T>
    T* Get()
    {
        return Build().FindInChildren<T>(Inactive::Include);
    }

Q_SIGNALS:
    void builtChanged();

private:
    void OnCreate() override;

    Ref<SceneObject> m_built;
    bool m_isBuilding = false;
};

} // namespace orbisk
