#pragma once

#include "school_server/model/records.h"
#include "school_server/wire/http_message.h"

#include <functional>
#include <optional>
#include <span>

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

    /// The visible ones of `candidates` that match, in the order asked for. Candidates come in the order of their
    /// creation, which the order asked for keeps among equals.
    std::vector<const Container*> Select(std::span<const Container* const> candidates, const Visibility& visible) const;
    /// A field of the envelope that a match must equal exactly, with the texts of which it must equal one.
    struct Exact {
        enum class Field { Uuid, Name, Type } field;
        std::vector<std::string> values;
    };
    /// What narrows the candidates: every match is among the containers that one of these names, for each of them.
    std::vector<Exact> Exacts() const;
    /// The filters and orderings as text: two searches with the same key find the same, whatever their pages.
    const std::string& Key() const { return m_key; }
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
    /// Compares the values of two matches that the orderings read.
    bool IsBefore(const std::vector<json::value>& left, const std::vector<json::value>& right) const;

    std::map<std::string, Filter> m_filters;
    std::vector<Ordering> m_orderings;
    std::map<std::string, Exact> m_exacts; ///< By key.
    std::string m_key;
};

} // namespace orbisk::school
