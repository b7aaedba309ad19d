/*
 * Makes scene objects from QML components. InstantiateDormant creates the object, places it and
 * completes its bindings; Instantiate then runs the creation hooks, while Duplicate first copies
 * name, active flag and geometry. Each made object remembers its component in a dynamic property,
 * where Duplicate looks for it.
 */
#include "scene/objects/templates.h"

#include "platform/errors.h"
#include "scene/stage/scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <boost/core/demangle.hpp>

namespace orbisk {
namespace {

constexpr const char* SOURCE_PROPERTY = "orbiskTemplate";

QQmlComponent& SourceOf(const SceneObject& object)
{
    if (auto* source = object.property(SOURCE_PROPERTY).value<QPointer<QQmlComponent>>().data())
        return *source;
    // The class of a QML type is called "GameRow_QMLTYPE_3", and that of a C++ type "orbisk::Label".
    const QString className = object.metaObject()->className();
    // Without a remembered component that still exists, the class name leads to the template:
    // "GameRow_QMLTYPE_3" gives "GameRow", and "orbisk::Label" gives "Label".
    return Scene::Instance().TemplateOf(className.section("_QML", 0, 0).section("::", -1).toStdString());
}

SceneObject& Live(SceneObject& object)
{
    object.BringToLife();
    return object;
}

} // namespace

SceneObject& Instantiate(const Template& source, QQuickItem& parent)
{
    return Live(InstantiateDormant(*source, parent));
}

SceneObject& Instantiate(const std::string& typeName, QQuickItem& parent)
{
    return Live(InstantiateDormant(Scene::Instance().TemplateOf(typeName), parent));
}

SceneObject& InstantiateDormant(QQmlComponent& source, QQuickItem& parent)
{
    // A component declared within a QML document is created in that document's context, so that
    // its bindings can use the names visible there.
    QQmlContext* context = source.creationContext();
    QObject* made = source.beginCreate(context ? context : Scene::Instance().Engine().rootContext());
    if (!made)
        throw InvalidOperationError("A template cannot be instantiated: " + source.errorString().toStdString());

    // Before the bindings run, which may ask for the parent.
    made->setParent(&parent);
    auto* object = qobject_cast<SceneObject*>(made);
    if (object)
        object->setParentItem(&parent);
    // Creation that has begun is completed even for an object that is refused below, and only then
    // is it deleted.
    source.completeCreate();

    if (!object) {
        delete made;
        throw InvalidOperationError("The top of a template must be a SceneObject: " +
                                    source.url().toString().toStdString());
    }
    object->setProperty(SOURCE_PROPERTY, QVariant::fromValue(QPointer(&source)));
    return *object;
}

SceneObject& Duplicate(const SceneObject& source, QQuickItem& parent)
{
    SceneObject& copy = InstantiateDormant(SourceOf(source), parent);
    copy.setObjectName(source.objectName());
    copy.SetActive(source.IsActive());
    // An equal size is not written, because setSize would fix the width and height of an item that
    // follows its implicit size. The size comes before the position, which is measured from a
    // pivot that depends on it.
    if (copy.size() != source.size())
        copy.setSize(source.size());
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    // The creation hooks run last, so that they see the copied values.
    return Live(copy);
}

void detail::ThrowMissingComponent(SceneObject& made, const std::type_info& type)
{
    made.DestroyNow();
    throw InvalidOperationError("The template \"" + made.Name() + "\" has no " + boost::core::demangle(type.name()));
}

} // namespace orbisk
