#pragma once

#include <memory>

namespace orbisk::qel3v {

/// Making one registers the typed formatters as the defaults of both serializers, once per runtime scope, in the
/// resolver order below; do so before either serializer is first used. The object has no further use.
///
/// JSON: the container resolver, the typed resolver, the built-in and the generic resolver. MessagePack: the
/// container resolver, the typed resolver, the standard and the generic resolver, and the table resolver.
class QEL3V {
public:
    QEL3V();

    static bool ResolversInited();
};

} // namespace orbisk::qel3v
