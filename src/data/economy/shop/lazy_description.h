#pragma once

#include "core/values/complex_description.h"
#include "data/economy/packed_text.h"

namespace orbisk::qel3 {

/// A description that stays packed JSON text until somebody asks for it: a list reads far more of them than it shows,
/// and a parsed document of each would hold several times the memory.
class LazyDescription {
public:
    /// The same object on every call; an empty description if the JSON was null. Throws if it cannot be read.
    std::shared_ptr<IComplexDescription> Get() const
    {
        if (!m_description) {
            m_description =
                m_raw.IsEmpty() ? Make<ComplexDescription>() : Make<ComplexDescription>(ParseJson(m_raw.Text()));
            m_raw = {};
        }
        return m_description;
    }

    void Deserialize(const Json& json)
    {
        m_raw = json.is_null() ? PackedText() : PackedText(WriteJson(json));
        m_description.reset();
    }

    Json Serialize() const
    {
        if (m_description)
            return m_description->Serialize();
        return m_raw.IsEmpty() ? Json() : ParseJson(m_raw.Text());
    }

private:
    /// Empty for null, and once it has been read.
    mutable PackedText m_raw;
    mutable std::shared_ptr<ComplexDescription> m_description;
};

} // namespace orbisk::qel3
