#pragma once

#include "school_server/model/accounts.h"
#include "school_server/model/payloads.h"
#include "school_server/model/query.h"
#include "school_server/model/records.h"
#include "school_server/wire/http_message.h"

#include <list>
#include <unordered_map>

namespace orbisk::school {

/// Everything that the server knows. Not thread-safe: its owner holds one lock over each request or control, and
/// afterwards sends what has gathered in the outbox. References to containers stay valid until they are removed.
class School {
public:
    explicit School(int hashRounds) : accounts(hashRounds) {}

    Accounts accounts;
    std::map<std::string, File> files;
    std::map<std::string, std::string> userOfDevice;
    std::vector<PushMessage> outbox;

    /// Seconds since 1970.
    std::int64_t Now() const;
    /// Microseconds since 1970, and never the same twice.
    std::int64_t Stamp();
    void AdvanceClock(std::int64_t seconds);

    /// In the order of their creation.
    const std::list<Container>& Containers() const { return m_containers; }
    /// The matches of a search, in its order, as seen by `viewer` (a login, or a name for a view such as one past all
    /// permissions) through `visible`. They are kept until the next Put, Remove or Change, so that each further page
    /// of a search costs a page; and a search for given uuids, names or types looks at those containers alone.
    const std::vector<const Container*>& Select(const Query& query, const std::string& viewer,
                                                const Query::Visibility& visible) const;
    Container* Find(const std::string& uuid);
    Container* Find(const std::string& owner, const std::string& name);
    /// These throw a Refusal (404) where Find gives null.
    Container& Get(const std::string& uuid);
    Container& Get(const std::string& uuid, payload::Type type);
    Container& Get(const std::string& owner, const std::string& name);
    File& GetFile(const std::string& uuid);

    /// Adds or replaces, and announces it.
    Container& Put(Container container);
    const File& PutFile(File file);
    void Remove(const std::string& uuid);
    /// Dates and announces a change that the caller makes, before or after, and returns the value to make it in.
    Json& Change(Container& container);
    Json& Change(const std::string& owner, const std::string& name) { return Change(Get(owner, name)); }

    /// Pushes to each device that the user is signed in on.
    void Tell(const std::string& login, const std::string& text);
    void TellFromScript(const std::string& login, std::string_view key, const Json& value);

private:
    void Announce(const Container& container, const std::string& prefix);

    /// Ends what was kept of the searches; the container, if any, is indexed again on the next search.
    void Changed(const Container* container = nullptr);
    /// Indexes it, or again where it was, under its type and name of now.
    void Index(const Container& container) const;
    void Unindex(const Container& container) const;
    /// The containers that may match, in the order of their creation.
    std::vector<const Container*> Candidates(const Query& query) const;

    std::list<Container> m_containers;
    std::unordered_map<std::string, std::list<Container>::iterator> m_byUuid;
    std::int64_t m_clockOffset = 0;
    std::int64_t m_lastStamp = 0;

    // The containers by type and by name, each set in the order of creation, as they stood when last indexed.
    using Ordered = std::map<std::uint64_t, const Container*>;
    struct Indexed {
        std::uint64_t order = 0;
        int type = 0;
        std::string name;
    };
    mutable std::uint64_t m_created = 0;
    mutable std::unordered_map<const Container*, Indexed> m_indexed;
    mutable std::set<const Container*> m_changed; ///< Changed since they were indexed: their type or name may differ.
    mutable std::unordered_map<int, Ordered> m_byType;
    mutable std::unordered_map<std::string, Ordered> m_byName;
    mutable std::unordered_map<std::string, std::vector<const Container*>> m_searches;
};

} // namespace orbisk::school
