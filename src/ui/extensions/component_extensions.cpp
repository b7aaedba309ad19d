#include "ui/extensions/component_extensions.h"

#include <QMetaProperty>

namespace orbisk {

void CopyAuthoredValues(const QObject& source, QObject& destination)
{
    const QMetaObject& type = *source.metaObject();
    // From Component on: the QObject's own name stays that of the new object.
    for (int i = Component::staticMetaObject.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (property.isWritable() && property.isReadable())
            property.write(&destination, property.read(&source));
    }
}

} // namespace orbisk
