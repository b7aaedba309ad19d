#pragma once

#include "scene/objects/scene_instance.h"
#include "scene/objects/scene_object.h"

#include <QQmlParserStatus>

namespace orbisk {

/// Behaviour on a scene object. Derive from it, and write it in QML inside the object:
///
///     class Greeting : public Component {          SceneObject {
///         Q_OBJECT                                     Greeting { id: greeting; m_title: title }
///         QML_ELEMENT                                  Label { id: title }
///     public:                                          Button { onClicked: greeting.Wave() }
///         Q_INVOKABLE void Wave();                 }
///     private:
///         void Start() override;
///         AUTHORED_REF(Label, m_title)
///     };
///
/// It belongs to the object that it is written in, wherever that object puts its content; written in a plain item, it
/// belongs to the nearest object above. `Object()` works from `OnCreate` on, not in the constructor.
class Component : public QObject, public QQmlParserStatus, public Behaviour {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    /// A disabled component gets no updates and no input; its tasks go on.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// The item that it is written in: `Object()`, or a plain item within it.
    QQuickItem& Item() const { return m_item ? *m_item : Object(); }

Q_SIGNALS:
    void enabledChanged();

protected:
    void classBegin() override;
    void componentComplete() override;

private:
    friend class SceneObject;

    void TearDown() override;
    void Detach();

    QPointer<QQuickItem> m_item;
    /// Orders the components of one object as they are written, which is not how QML completes them.
    const std::uint64_t m_serial;
    bool m_isListed = false;
};

} // namespace orbisk
