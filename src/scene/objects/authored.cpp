/*
 * Converts lists of texts between standard UTF-8 strings and Qt's, keeping their order, and
 * reports list elements of the wrong type.
 */
#include "scene/objects/authored.h"

#include <QQmlInfo>

namespace orbisk::detail {

QStringList ToQml(const std::vector<std::string>& texts)
{
    QStringList converted;
    for (const std::string& text : texts)
        converted.push_back(QString::fromStdString(text));
    return converted;
}

std::vector<std::string> FromQml(const QStringList& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

void WarnOfWrongElement(const QObject* owner, const QObject* element)
{
    // `qmlWarning` adds where `owner` stands in the QML. `element` must not be null.
    qmlWarning(owner) << "A list of references cannot hold a " << element->metaObject()->className();
}

} // namespace orbisk::detail
