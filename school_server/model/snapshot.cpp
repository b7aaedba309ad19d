/*
 * Turns a school into one JSON value and back. Save and Load both walk ForEachField, which pairs
 * each key with a member, so the written and read forms cannot drift apart. Restoring goes through
 * Put and PutFile, which rebuild the uuid map and the indexes along the way. Pending pushes, kept
 * searches and the clock offset are not part of a snapshot.
 */
#include "school_server/model/snapshot.h"

#include "platform/crypto/bytes.h"

namespace orbisk::school {
namespace {

/// Names each stored field once, for both directions.
template <class Record>
void ForEachField(Record& record, const auto& visit)
{
    // The keys are the stored format: after renaming one here, Load looks for the new key in
    // snapshots that still have the old one.
    visit("uuid", record.uuid);
    visit("name", record.name);
    visit("owner", record.owner);
    visit("perm", record.perm);
    if constexpr (std::is_same_v<std::remove_const_t<Record>, File>) {
        visit("bytes", record.bytes);
        visit("content_type", record.contentType);
        visit("expire_after", record.expireAfter);
        visit("picture", record.picture);
    } else {
        visit("type", record.type);
        visit("value", record.value);
        visit("extra", record.extra);
        visit("comment_max_index", record.commentMaxIndex);
        visit("notify_users", record.notifyUsers);
        visit("watchers", record.watchers);
        visit("recipients", record.recipients);
        visit("created", record.created);
        visit("modified", record.modified);
    }
}

template <class Record>
JsonObject Save(const Record& record)
{
    JsonObject saved;
    ForEachField(record, [&](const char* key, const auto& field) { saved[key] = ToJsonValue(field); });
    return saved;
}

template <class Record>
Record Load(const Json& saved)
{
    Record record;
    // T is deduced from the member, so changing a member's type also changes how its key is read.
    ForEachField(record, [&]<class T>(const char* key, T& field) { field = Read<T>(saved, key); });
    return record;
}

} // namespace

Json TakeSnapshot(const School& school)
{
    JsonArray containers;
    for (const Container& container : school.Containers()) {
        containers.push_back(Save(container));
    }
    JsonArray files;
    // Each file is copied, because its bytes are replaced by Base64 text: JSON strings hold text,
    // and the bytes may be anything.
    for (File file : school.files | std::views::values) {
        file.bytes = ToBase64(file.bytes);
        files.push_back(Save(file));
    }
    return {{"accounts", school.accounts.Snapshot()},
            {"containers", std::move(containers)},
            {"files", std::move(files)},
            {"devices", ToJsonValue(school.userOfDevice)}};
}

void RestoreSnapshot(School& school, const Json& snapshot)
{
    school.accounts.Restore(Member(snapshot, "accounts"));
    for (const Json& saved : AsArray(Member(snapshot, "containers"))) {
        // Putting them in the saved order restores the order of creation, and being new they keep
        // their saved dates.
        school.Put(Load<Container>(saved));
    }
    for (const Json& saved : AsArray(Member(snapshot, "files"))) {
        File file = Load<File>(saved);
        file.bytes = BytesToString(FromBase64(file.bytes));
        school.PutFile(std::move(file));
    }
    // Devices come last: until then Tell finds none in the empty school, so the announcements that
    // Put makes queue no pushes.
    school.userOfDevice = Read<decltype(school.userOfDevice)>(snapshot, "devices");
}

} // namespace orbisk::school
