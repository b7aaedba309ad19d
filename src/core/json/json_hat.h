#pragma once

#include "core/json/qel3_json_object.h"

#include <algorithm>
#include <map>

namespace orbisk::qel3 {
namespace detail {

/// "p_" and two lower-case hex digits; empty, which names no bucket, for an identifier under two characters.
std::string HatBucketName(std::string_view uuid);
bool IsHatBucketName(std::string_view name);

} // namespace detail

/// A payload of many records, kept in up to 256 buckets by the first two characters of their identifiers.
/// `T` is a serializable value with a `UUID()`, or a shared pointer to one. Shorter identifiers cannot be stored.
template <class T>
class JsonHAT : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    int SerializatorVersion() const override { return 0; }

    /// The record, or else `T()`.
    T operator[](std::string_view uuid) const
    {
        const auto bucket = Checked(m_buckets).find(detail::HatBucketName(uuid));
        if (bucket == m_buckets.end())
            return T();
        const auto record = Find(bucket->second, uuid);
        return record == bucket->second.end() ? T() : *record;
    }

    /// False if a record with that identifier is held already.
    bool Add(T item)
    {
        CheckDisposed();
        const std::string uuid = UUIDOf(item);
        const std::string name = detail::HatBucketName(uuid);
        if (name.empty())
            return false;
        Bucket& bucket = m_buckets[name];
        if (Find(bucket, uuid) != bucket.end())
            return false;
        bucket.push_back(std::move(item));
        return true;
    }

    /// A bucket that becomes empty stays, and is still written.
    bool Remove(std::string_view uuid)
    {
        const auto bucket = Checked(m_buckets).find(detail::HatBucketName(uuid));
        if (bucket == m_buckets.end())
            return false;
        const auto record = Find(bucket->second, uuid);
        if (record == bucket->second.end())
            return false;
        bucket->second.erase(record);
        return true;
    }

protected:
    /// Reading replaces the buckets that the data names, and keeps the others.
    void MapFields(const JsonFields& fields) override
    {
        if (!fields.Source())
            return fields.Write(CONTENT_KEY, ToJsonValue(m_buckets));
        for (const auto& bucket : AsObject(Member(*fields.Source(), CONTENT_KEY))) {
            if (detail::IsHatBucketName(bucket.key()))
                m_buckets.insert_or_assign(std::string(bucket.key()), As<Bucket>(bucket.value()));
        }
    }

    void OnDispose() override
    {
        m_buckets.clear();
        QEL3JsonObject::OnDispose();
    }

private:
    using Bucket = std::vector<T>;

    static std::string UUIDOf(const T& record)
    {
        if constexpr (requires { record->UUID(); })
            return record->UUID();
        else
            return record.UUID();
    }

    static auto Find(const Bucket& bucket, std::string_view uuid) { return std::ranges::find(bucket, uuid, &UUIDOf); }

    std::map<std::string, Bucket> m_buckets;
};

} // namespace orbisk::qel3
