/*
 * Keeps the containers in a list in creation order, with maps by uuid, type and name that point
 * into it, and queues pushes in the outbox. Put, Change and Remove update a container, drop the
 * kept searches and announce the change to its owner, notified users and watchers. Select answers
 * from a kept result, or lets the query test a narrowed set of candidates. The type and name maps
 * may lag behind after Change; Candidates brings them up to date before reading them, so even a
 * const search writes to the mutable members.
 */
#include "school_server/model/school.h"

#include "platform/text/number_text.h"

#include <cmath>

namespace orbisk::school {
namespace {

constexpr std::int64_t MICROSECONDS = 1'000'000;
/// Searches kept at once; more are rare between two changes, and all are dropped when one more comes.
constexpr std::size_t KEPT_SEARCHES = 64;

std::int64_t RealMicroseconds()
{
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

template <class Record>
Record& Existing(Record* record, const std::string& what)
{
    if (!record) {
        throw Refusal(404, "Not found: " + what);
    }
    return *record;
}

} // namespace

std::int64_t School::Now() const
{
    return RealMicroseconds() / MICROSECONDS + m_clockOffset;
}

std::int64_t School::Stamp()
{
    // Two calls within the same microsecond, say 1000, give 1000 and 1001.
    return m_lastStamp = std::max(m_lastStamp + 1, RealMicroseconds() + m_clockOffset * MICROSECONDS);
}

void School::AdvanceClock(std::int64_t seconds)
{
    m_clockOffset += seconds;
    // The last stamp moves along, or after a step back the stamps would creep on from the old time
    // by one instead of following the clock.
    m_lastStamp += seconds * MICROSECONDS;
}

Container* School::Find(const std::string& uuid)
{
    const auto found = m_byUuid.find(uuid);
    return found == m_byUuid.end() ? nullptr : &*found->second;
}

Container* School::Find(const std::string& owner, const std::string& name)
{
    // A user's own containers do not count, or they could pass one off as a table that the server keeps for them.
    for (Container& container : m_containers) {
        if (container.name == name && container.owner == owner && container.perm.ends_with("_SERVER_SIDE_ONLY")) {
            return &container;
        }
    }
    return nullptr;
}

Container& School::Get(const std::string& uuid)
{
    return Existing(Find(uuid), uuid);
}

Container& School::Get(const std::string& uuid, payload::Type type)
{
    Container& container = Get(uuid);
    // A container of another type is answered like a missing one, with 404.
    return Existing(container.type == type ? &container : nullptr, fmt::format("{} of type {}", uuid, +type));
}

Container& School::Get(const std::string& owner, const std::string& name)
{
    return Existing(Find(owner, name), name + " of " + owner);
}

const std::vector<const Container*>& School::Select(const Query& query, const std::string& viewer,
                                                    const Query::Visibility& visible) const
{
    // The null character keeps viewer and query apart: without it, "ab" with "c" and "a" with "bc"
    // would share a result.
    std::string key = viewer + '\0' + query.Key();
    if (const auto kept = m_searches.find(key); kept != m_searches.end()) {
        return kept->second;
    }
    auto matches = query.Select(Candidates(query), visible);
    if (m_searches.size() >= KEPT_SEARCHES) {
        // This also ends the references that earlier calls returned, so a caller has to be done
        // with one result before it starts another search.
        m_searches.clear();
    }
    return m_searches.emplace(std::move(key), std::move(matches)).first->second;
}

void School::Index(const Container& container) const
{
    std::uint64_t order = 0;
    if (const auto indexed = m_indexed.find(&container); indexed != m_indexed.end()) {
        // Keeping the old number leaves a renamed container at its place among the candidates; it
        // is copied first because Unindex erases the entry that holds it.
        order = indexed->second.order;
        Unindex(container);
    } else {
        order = ++m_created;
    }
    m_byType[container.type].emplace(order, &container);
    m_byName[container.name].emplace(order, &container);
    m_indexed.emplace(&container, Indexed{order, container.type, container.name});
}

void School::Unindex(const Container& container) const
{
    const auto indexed = m_indexed.find(&container);
    if (indexed == m_indexed.end()) {
        return;
    }
    // The type and name of the last indexing lead to the old entries, as the container's own may
    // have changed since. These are references into m_indexed, so that entry goes last.
    const auto& [order, type, name] = indexed->second;
    if (const auto ofType = m_byType.find(type);
        ofType != m_byType.end() && ofType->second.erase(order) && ofType->second.empty()) {
        m_byType.erase(ofType);
    }
    if (const auto named = m_byName.find(name);
        named != m_byName.end() && named->second.erase(order) && named->second.empty()) {
        m_byName.erase(named);
    }
    m_indexed.erase(indexed);
    m_changed.erase(&container);
}

std::vector<const Container*> School::Candidates(const Query& query) const
{
    // Index calls Unindex, which erases from m_changed; the exchange gives the loop a set of its
    // own, so that the element it stands on is not erased under it.
    for (const Container* container : std::exchange(m_changed, {})) {
        Index(*container);
    }
    // The smallest set is enough, since the query still tests each candidate in full: with 3
    // containers of the name and 500 of the type, 3 are looked at. An empty set counts too and
    // yields no candidates, whereas no set at all means the whole list.
    std::optional<Ordered> fewest;
    for (const Query::Exact& exact : query.Exacts()) {
        Ordered named;
        const auto add = [&](const auto& index, const auto& key) {
            if (const auto found = index.find(key); found != index.end()) {
                named.insert(found->second.begin(), found->second.end());
            }
        };
        bool narrows = true;
        for (const std::string& value : exact.values) {
            if (exact.field == Query::Exact::Field::Uuid) {
                if (const auto found = m_byUuid.find(value); found != m_byUuid.end()) {
                    named.emplace(m_indexed.at(&*found->second).order, &*found->second);
                }
            } else if (exact.field == Query::Exact::Field::Name) {
                add(m_byName, value);
            } else if (const auto number = TryParseNumber<double>(value);
                       number && *number == std::trunc(*number) && std::abs(*number) < 1e9) {
                add(m_byType, static_cast<int>(*number));
            } else {
                narrows = false; // Such a text is compared as its filter reads it.
            }
        }
        if (narrows && (!fewest || named.size() < fewest->size())) {
            fewest = std::move(named);
        }
    }
    std::vector<const Container*> candidates;
    if (!fewest) {
        for (const Container& container : m_containers) {
            candidates.push_back(&container);
        }
        return candidates;
    }
    for (const auto& [order, container] : *fewest) {
        candidates.push_back(container);
    }
    return candidates;
}

void School::Changed(const Container* container)
{
    if (container) {
        // Indexing waits for the next search because the caller of Change may still alter the type
        // or name after this.
        m_changed.insert(container);
    }
    m_searches.clear();
}

File& School::GetFile(const std::string& uuid)
{
    const auto found = files.find(uuid);
    return Existing(found == files.end() ? nullptr : &found->second, uuid);
}

Container& School::Put(Container container)
{
    container.uuid = container.uuid.empty() ? NewUuid() : container.uuid;
    // For a known uuid this leaves the iterator alone, so a replacement is written into the same
    // list node: references stay valid and the place in the order is kept.
    const auto [place, isNew] = m_byUuid.try_emplace(container.uuid);
    if (isNew) {
        place->second = m_containers.emplace(m_containers.end());
    }
    // A new container may bring its own date, as one from a snapshot does; a replacement is dated
    // now whatever it brings.
    container.modified = isNew && container.modified ? container.modified : Stamp();
    container.created = container.created ? container.created : container.modified;
    accounts.Reserve(container.owner);

    Container& stored = *place->second = std::move(container);
    Index(stored);
    m_changed.erase(&stored);
    Changed();
    Announce(stored, "CONTAINER_UPDATED:");
    return stored;
}

const File& School::PutFile(File file)
{
    file.uuid = file.uuid.empty() ? NewUuid() : file.uuid;
    File& stored = files[file.uuid];
    return stored = std::move(file);
}

void School::Remove(const std::string& uuid)
{
    // Announcing needs the owner and watchers, so it comes before the erasure, and an unknown uuid
    // throws here with nothing changed yet. The indexes hold pointers to the container and must
    // let go of it first as well.
    Announce(Get(uuid), "CONTAINER_EXPIRED:");
    Unindex(Get(uuid));
    m_containers.erase(m_byUuid.extract(uuid).mapped());
    Changed();
}

Json& School::Change(Container& container)
{
    container.modified = Stamp();
    Changed(&container);
    // The push carries just the uuid, so it can be queued before the caller has written the new
    // value.
    Announce(container, "CONTAINER_UPDATED:");
    return container.value;
}

void School::Tell(const std::string& login, const std::string& text)
{
    for (const auto& [device, user] : userOfDevice) {
        const auto same = [&, &device = device](const PushMessage& each) {
            return each.device == device && each.text == text;
        };
        // A text already waiting for a device is not queued again: three changes to one container
        // before the outbox is sent cost each device one push. Likewise, an owner who also watches
        // is told once.
        if (user == login && std::ranges::none_of(outbox, same)) {
            outbox.push_back({device, text});
        }
    }
}

void School::TellFromScript(const std::string& login, std::string_view key, const Json& value)
{
    // The new uuid makes each text differ, so Tell does not drop a second message with the same
    // key and value as a repeat.
    Tell(login, "SCRIPT_MSG:" + WriteJson({{"uuid", NewUuid()}, {"key", key}, {"value", value}}));
}

void School::Announce(const Container& container, const std::string& prefix)
{
    Tell(container.owner, prefix + container.uuid);
    for (const auto* users : {&container.notifyUsers, &container.watchers}) {
        for (const std::string& login : *users) {
            Tell(login, prefix + container.uuid);
        }
    }
}

} // namespace orbisk::school
