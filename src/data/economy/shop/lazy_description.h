#pragma once

#include "core/values/complex_description.h"

namespace orbisk::qel3 {

/// A description that stays JSON until somebody asks for it: a list reads far more of them than it shows.
class LazyDescription {
public:
    /// The same object on every call; an empty description if the JSON was null. Throws if it cannot be read.
    std::shared_ptr<IComplexDescription> Get() const
    {
        if (!m_description) {
            m_description = m_raw.is_null() ? Make<ComplexDescription>() : Make<ComplexDescription>(m_raw);
            m_raw = nullptr;
        }
        return m_description;
    }

    void Deserialize(const Json& json)
    {
        m_raw = json;
        m_description.reset();
    }

    Json Serialize() const { return m_description ? m_description->Serialize() : m_raw; }

private:
    mutable Json m_raw;
    mutable std::shared_ptr<ComplexDescription> m_description;
};

} // namespace orbisk::qel3
