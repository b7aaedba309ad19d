#pragma once

#include "school_server/model/records.h"
#include "school_server/wire/http_message.h"

#include <functional>
#include <list>

namespace orbisk::school {

/// A container search. A key is a path into the envelope joined by "__", optionally followed by a lookup such as
/// "__gt". Different keys must all hold; of a repeated key's values, one must. Values arrive as text and are read as
/// the kind of what they are compared with.
class Query {
public:
    using Visibility = std::function<bool(const Container&)>;

    /// Throws a Refusal (400) for an unknown field or a malformed value.
    explicit Query(const Fields& fields);

    std::size_t offset = 0;
    std::optional<std::size_t> limit;

    /// All visible matches, in the order asked for.
    std::vector<const Container*> Select(const std::list<Container>& containers, const Visibility& visible) const;
    /// The part of them that offset and limit ask for.
    std::span<const Container* const> Page(std::span<const Container* const> matches) const;

private:
    using Path = std::vector<std::string>;
    struct Filter {
        Path path;
        std::vector<std::function<bool(const json::value&)>> alternatives;
    };
    struct Ordering {
        Path path;
        bool descending = false;
    };

    void AddFilter(const std::string& key, const std::string& text);
    bool Matches(const Container& container) const;
    bool IsBefore(const Container& left, const Container& right) const;

    std::map<std::string, Filter> m_filters;
    std::vector<Ordering> m_orderings;
};

} // namespace orbisk::school
