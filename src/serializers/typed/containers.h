#pragma once

// The server container envelope, its payloads and the pages of a search, as plain typed records.
// `Container`, `Payload` and `PaginatedFind` hold their payload as JSON text; the `...Of<T>` forms hold a typed `T`.

#include "platform/crypto/bytes.h"
#include "platform/time/date_time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3v {

template <class T>
using Ptr = std::shared_ptr<T>;
/// Absent differs from empty, as on the wire.
using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

/// The payload type codes that the typed model knows; `Payload::type` holds them as plain integers.
enum class PayloadType : std::int32_t { None = 0, Unknown = 1, Vellacad = 41 };

/// The envelope without its payload.
struct ContainerBase {
    Text url;
    Text etag;
    Text name;
    Text owner;
    Text perm;
    std::optional<DateTime> expire;
    Text expire_task;
    DateTime created;
    DateTime last_modified;

    /// The piece of `url` in front of its last piece. Throws InvalidOperationError for an absent address and
    /// OutOfRangeError for one without a slash.
    std::string uuid() const;
    /// The same piece of `owner`: the user name.
    std::string owner_username() const;
};

/// A payload whose value is the UTF-8 text of one complete JSON value, kept byte for byte.
struct Payload {
    std::int32_t type = 0;
    std::optional<Bytes> value;
};

template <class T>
struct PayloadOf {
    std::int32_t type = 0;
    Ptr<T> value;
};

struct Container : ContainerBase {
    Ptr<Payload> payload;
};

void LogContainerConstruction(const ContainerBase& from);

template <class T>
struct ContainerOf : ContainerBase {
    ContainerOf() = default;
    /// Takes the address of `from` and nothing else, with an empty payload.
    explicit ContainerOf(const ContainerBase& from) : payload(std::make_shared<PayloadOf<T>>())
    {
        LogContainerConstruction(from);
        url = from.url;
    }

    Ptr<PayloadOf<T>> payload;
};

/// One page of a server search.
struct PaginatedFindBase {
    std::int32_t count = 0;
    Text etag;
    Text next;
    Text previous;
};

struct PaginatedFind : PaginatedFindBase {
    List<Ptr<Container>> results;
};

template <class T>
struct PaginatedFindOf : PaginatedFindBase {
    List<Ptr<ContainerOf<T>>> results;
};

} // namespace orbisk::qel3v
