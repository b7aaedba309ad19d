#pragma once

#include "scene/objects/ref.h"

#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

class QQmlComponent;

// One line declares a data member and the QML property that sets it. The values are in place before `OnCreate`.
//
//     AUTHORED(float, m_delay, 0.5F)       float m_delay{0.5F}                m_delay: 2
//     AUTHORED_TEXT(m_key, "ok")           std::string m_key{"ok"}            m_key: "cancel"
//     AUTHORED_TEXTS(m_keys)               std::vector<std::string> m_keys    m_keys: ["a", "b"]
//     AUTHORED_REF(Label, m_title)         Ref<Label> m_title                 m_title: title
//     AUTHORED_REFS(Button, m_tabs)        std::vector<Ref<Button>> m_tabs    m_tabs: [first, second]
//     AUTHORED_TEMPLATE(m_row)             Template m_row                     m_row: GameRow {}
//
// The default is optional, and the member gets the access of the section that it stands in. A referenced class needs
// only a forward declaration. A member that starts with a capital, `OkButton`, is `okButton` in QML.
// These properties have no change signal: QML writes them, and does not bind to them.

#define AUTHORED(Type, name, ...) AUTHORED_AS(name, Type, name, __VA_ARGS__)
#define AUTHORED_TEXT(name, ...) AUTHORED_TEXT_AS(name, name, __VA_ARGS__)
#define AUTHORED_TEXTS(name) AUTHORED_TEXTS_AS(name, name)
#define AUTHORED_REF(Type, name) AUTHORED_REF_AS(name, Type, name)
#define AUTHORED_REFS(Type, name) AUTHORED_REFS_AS(name, Type, name)
#define AUTHORED_TEMPLATE(name) AUTHORED_TEMPLATE_AS(name, name)

// The same, with a name of its own in QML.

#define AUTHORED_AS(qmlName, Type, name, ...)                                                                          \
    Q_PROPERTY(Type qmlName MEMBER name)                                                                               \
    Type name{__VA_ARGS__};

#define AUTHORED_TEXT_AS(qmlName, name, ...)                                                                           \
    Q_PROPERTY(QString qmlName READ name##ToQml WRITE name##FromQml)                                                   \
    std::string name{__VA_ARGS__};                                                                                     \
    QString name##ToQml() const                                                                                        \
    {                                                                                                                  \
        return QString::fromStdString(name);                                                                           \
    }                                                                                                                  \
    void name##FromQml(const QString& fromQml)                                                                         \
    {                                                                                                                  \
        name = fromQml.toStdString();                                                                                  \
    }

#define AUTHORED_TEXTS_AS(qmlName, name)                                                                               \
    Q_PROPERTY(QStringList qmlName READ name##ToQml WRITE name##FromQml)                                               \
    std::vector<std::string> name;                                                                                     \
    QStringList name##ToQml() const                                                                                    \
    {                                                                                                                  \
        return ::orbisk::detail::ToQml(name);                                                                          \
    }                                                                                                                  \
    void name##FromQml(const QStringList& fromQml)                                                                     \
    {                                                                                                                  \
        name = ::orbisk::detail::FromQml(fromQml);                                                                     \
    }

#define AUTHORED_REF_AS(qmlName, Type, name)                                                                           \
    Q_PROPERTY(Type* qmlName MEMBER name)                                                                              \
    ::orbisk::Ref<Type> name;

// The reader is a template so that only the meta-object code, which calls it, needs the complete type.
#define AUTHORED_REFS_AS(qmlName, Type, name)                                                                          \
    Q_PROPERTY(QQmlListProperty<QObject> qmlName READ name##ToQml)                                                     \
    std::vector<::orbisk::Ref<Type>> name;                                                                             \
    template <class Element = Type>                                                                                    \
    QQmlListProperty<QObject> name##ToQml()                                                                            \
    {                                                                                                                  \
        return ::orbisk::detail::ToQml<Element>(this, name);                                                           \
    }

#define AUTHORED_TEMPLATE_AS(qmlName, name) AUTHORED_REF_AS(qmlName, QQmlComponent, name)

namespace orbisk {

/// A piece of QML that `Instantiate` makes objects from.
using Template = Ref<QQmlComponent>;

namespace detail {

QStringList ToQml(const std::vector<std::string>& texts);
std::vector<std::string> FromQml(const QStringList& texts);
void WarnOfWrongElement(const QObject* owner, const QObject* element);

template <class T>
QQmlListProperty<QObject> ToQml(QObject* owner, std::vector<Ref<T>>& references)
{
    using Property = QQmlListProperty<QObject>;
    static constexpr auto of = [](Property* property) { return static_cast<std::vector<Ref<T>>*>(property->data); };
    const auto append = [](Property* property, QObject* element) {
        auto* typed = dynamic_cast<T*>(element);
        if (element && !typed)
            WarnOfWrongElement(property->object, element);
        of(property)->emplace_back(typed);
    };
    return {owner,
            &references,
            append,
            [](Property* property) { return static_cast<qsizetype>(of(property)->size()); },
            [](Property* property, qsizetype index) { return dynamic_cast<QObject*>((*of(property))[index].get()); },
            [](Property* property) { of(property)->clear(); }};
}

} // namespace detail
} // namespace orbisk
