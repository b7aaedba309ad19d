#pragma once

#include "platform/runtime/event.h"

#include <string>

namespace orbisk {

/// Where labels get the text of their `textKey`. The localization service connects itself here. Main thread only.
class TextSource {
public:
    using Lookup = Delegate<std::string(const std::string& key)>;

    static TextSource& Instance();

    /// Replaces the lookup, and raises `OnLanguageChanged`.
    void Connect(Lookup lookup);

    /// The key's text in the current language; "NO KEY: " and the key while nothing is connected.
    std::string Line(const std::string& key) const;

    /// The connected service raises it when its answers change; every label with a key then asks again.
    Event<> OnLanguageChanged;

private:
    Lookup m_lookup;
};

} // namespace orbisk
