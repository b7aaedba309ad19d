/*
 * Line answers through the stored lookup, which Connect replaces before it raises the event, so
 * listeners that ask again get the new text.
 */
#include "scene/widgets/text_source.h"

#include "platform/runtime/runtime.h"

namespace orbisk {

TextSource& TextSource::Instance()
{
    return Runtime::Get<TextSource>();
}

void TextSource::Connect(Lookup lookup)
{
    m_lookup = std::move(lookup);
    OnLanguageChanged.Raise();
}

std::string TextSource::Line(const std::string& key) const
{
    return m_lookup(key).value_or("NO KEY: " + key);
}

} // namespace orbisk
