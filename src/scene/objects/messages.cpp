/*
 * Turns a name and a QVariant into a call through Qt's meta-object system. BroadcastMessage passes
 * each scene object it finds to SendMessage, which refuses inactive ones and offers the message to
 * the object's components through CallByName. That looks for a fitting method with Invoke, and
 * then for a property. Receivers are held as Refs during the round, because a called method may
 * destroy those that come after it.
 */
#include "scene/objects/messages.h"

#include "platform/log.h"
#include "scene/stage/scene.h"

#include <QMetaMethod>

namespace orbisk {
namespace {

bool Invoke(QObject& target, const QMetaMethod& method, QVariant argument)
{
    // A method without parameters takes the message too, and the argument is dropped.
    if (method.parameterCount() == 0)
        return method.invoke(&target, Qt::DirectConnection);
    if (method.parameterCount() > 1)
        return false;

    const QMetaType wanted = method.parameterMetaType(0);
    if (wanted == QMetaType::fromType<QVariant>())
        return method.invoke(&target, Qt::DirectConnection, Q_ARG(QVariant, argument));
    // The conversion changes this function's own copy in place, so constData() then points at a
    // value of the wanted type: the text "12" reaches an int parameter as 12. If it fails, the
    // caller's search goes on to the next overload.
    return argument.convert(wanted) &&
           method.invoke(&target, Qt::DirectConnection, QGenericArgument(wanted.name(), argument.constData()));
}

template <class T>
std::vector<Ref<T>> Guard(const std::vector<T*>& pointers)
{
    return {pointers.begin(), pointers.end()};
}

} // namespace

bool CallByName(QObject& target, std::string_view name, const QVariant& argument)
{
    const QMetaObject& type = *target.metaObject();
    const QByteArray wanted = QByteArray::fromRawData(name.data(), static_cast<qsizetype>(name.size()));
    // From the most derived class upwards.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() != QMetaMethod::Signal && method.name() == wanted && Invoke(target, method, argument))
            return true;
    }
    if (!name.starts_with("set_"))
        return false;
    const int property = type.indexOfProperty(std::string(name.substr(4)).c_str());
    return property >= 0 && type.property(property).write(&target, argument);
}

bool SendMessage(SceneObject& target, std::string_view name, const QVariant& argument, Receiver receiver)
{
    bool isTaken = false;
    if (target.IsActiveInHierarchy()) {
        // Each live component gets the message, even after another has taken it, since |= does not
        // short-circuit.
        for (const Ref<QObject>& candidate : Guard(target.FindComponents<QObject>()))
            isTaken |= candidate && CallByName(*candidate, name, argument);
    }
    if (!isTaken && receiver == Receiver::Required)
        LogError(fmt::format("The message \"{}\" has no receiver on \"{}\"", name, target.Name()));
    return isTaken;
}

void BroadcastMessage(std::string_view name, const QVariant& argument)
{
    for (const Ref<SceneObject>& object : Guard(Scene::Instance().FindAll<SceneObject>())) {
        if (object)
            SendMessage(*object, name, argument);
    }
}

} // namespace orbisk
