/*
 * Reads and writes a list of shared objects under one required key, and searches it in order with
 * a caller's predicate.
 */
#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"

#include <algorithm>

namespace orbisk::qel3 {

/// A payload that is a list of versioned objects.
template <class T>
class ContentPayload : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    int SerializatorVersion() const override { return 0; }

    Indexator<std::shared_ptr<T>> Content() const { return Checked(m_content); }

    /// The first item that `predicate(const T&)` accepts, or null.
    template <class Predicate>
    std::shared_ptr<T> GetItem(Predicate predicate) const
    {
        const auto found = std::ranges::find_if(Checked(m_content), [&](const auto& item) { return predicate(*item); });
        // `Checked` has already run in the search above, so the member is used directly here.
        return found == m_content.end() ? nullptr : *found;
    }

    template <class Predicate>
    bool Contains(Predicate predicate) const
    {
        return GetItem(std::move(predicate)) != nullptr;
    }

protected:
    // The base is not called, so this payload writes no migration table. A missing list is an
    // error, not an empty one.
    void MapFields(const JsonFields& fields) override { fields.Required(CONTENT_KEY, m_content); }

private:
    std::vector<std::shared_ptr<T>> m_content;
};

} // namespace orbisk::qel3
