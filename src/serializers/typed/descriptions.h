/*
 * Ties each wire key to a member pointer or a getter, in constant tuples that are read from left
 * to right. The envelope and page members stand in shared tuples, and the records that extend them
 * join those with their own entries through tuple_cat. A record's key order is therefore the order
 * of the joined parts, and moving an entry or a part changes what is written.
 */
#pragma once

// The members of every typed class, in the order in which both forms write them.

#include "serializers/typed/description.h"
#include "serializers/typed/records.h"

namespace orbisk::qel3v {

// The entries are pointers to members, so the tuple for ContainerBase also works on objects of
// types derived from it.
template <class T>
constexpr auto ENVELOPE_MEMBERS = std::tuple{
    Field{"url", &T::url},
    Field{"etag", &T::etag},
    Field{"name", &T::name},
    Field{"owner", &T::owner},
    Field{"perm", &T::perm},
    Field{"expire", &T::expire},
    Field{"expire_task", &T::expire_task},
    Field{"created", &T::created},
    Field{"last_modified", &T::last_modified},
};

// These have getters instead of storage. Reading uuid throws when url is absent or has no slash,
// and owner_username does the same for owner.
constexpr auto COMPUTED_ENVELOPE_MEMBERS = std::tuple{
    Computed{"uuid", &ContainerBase::uuid},
    Computed{"owner_username", &ContainerBase::owner_username},
};

template <class T>
constexpr auto PAGE_MEMBERS = std::tuple{
    Field{"count", &T::count},
    Field{"etag", &T::etag},
    Field{"next", &T::next},
    Field{"previous", &T::previous},
};

template <>
struct Description<ContainerBase> {
    static constexpr auto MEMBERS = std::tuple_cat(ENVELOPE_MEMBERS<ContainerBase>, COMPUTED_ENVELOPE_MEMBERS);
};

// The payload comes first here, ahead of the envelope, whereas the typed container below puts it
// last.
template <>
struct Description<Container> {
    static constexpr auto MEMBERS = std::tuple_cat(std::tuple{Field{"payload", &Container::payload}},
                                                   ENVELOPE_MEMBERS<ContainerBase>, COMPUTED_ENVELOPE_MEMBERS);
};

// Covers each payload type T at once. The computed members are left out, so uuid and
// owner_username are not part of this form.
template <class T>
struct Description<ContainerOf<T>> {
    static constexpr auto MEMBERS =
        std::tuple_cat(ENVELOPE_MEMBERS<ContainerBase>, std::tuple{Field{"payload", &ContainerOf<T>::payload}});
};

// Shares its keys and their order with the typed payload below; only the type of the value
// differs.
template <>
struct Description<Payload> {
    static constexpr auto MEMBERS = std::tuple{Field{"type", &Payload::type}, Field{"value", &Payload::value}};
};

template <class T>
struct Description<PayloadOf<T>> {
    static constexpr auto MEMBERS =
        std::tuple{Field{"type", &PayloadOf<T>::type}, Field{"value", &PayloadOf<T>::value}};
};

template <>
struct Description<PaginatedFindBase> {
    static constexpr auto MEMBERS = PAGE_MEMBERS<PaginatedFindBase>;
};

// The page members come first and the results last, in the typed page as well.
template <>
struct Description<PaginatedFind> {
    static constexpr auto MEMBERS =
        std::tuple_cat(PAGE_MEMBERS<PaginatedFindBase>, std::tuple{Field{"results", &PaginatedFind::results}});
};

template <class T>
struct Description<PaginatedFindOf<T>> {
    static constexpr auto MEMBERS =
        std::tuple_cat(PAGE_MEMBERS<PaginatedFindBase>, std::tuple{Field{"results", &PaginatedFindOf<T>::results}});
};

template <>
struct Description<ContainerIndex> {
    static constexpr auto MEMBERS =
        std::tuple{Field{"uuid", &ContainerIndex::uuid}, Field{"etag", &ContainerIndex::etag}};
};

template <>
struct Description<City::GeoPosition> {
    // The position carries the meaning in MessagePack: longitude is element 0 and latitude element
    // 1. Swapping the two entries would swap the coordinates of data already written.
    static constexpr bool ARRAY_FORM = true;
    static constexpr auto MEMBERS =
        std::tuple{Field{"lon", &City::GeoPosition::Lon}, Field{"lat", &City::GeoPosition::Lat}};
};

template <>
struct Description<City> {
    // A city becomes [id, name, country, [lon, lat]] in MessagePack, the inner array coming from
    // the description above. Inserting or reordering entries shifts the positions that existing
    // data relies on.
    static constexpr bool ARRAY_FORM = true;
    static constexpr auto MEMBERS = std::tuple{
        Field{"id", &City::Id},
        Field{"name", &City::Name},
        Field{"country", &City::Country},
        Field{"coord", &City::Coord},
    };
};

template <>
struct Description<Texture> {
    static constexpr auto MEMBERS =
        std::tuple{Field{"type", &Texture::type}, Field{"sv", &Texture::sv}, Field{"uuid", &Texture::uuid}};
};

// The keys with two leading underscores belong to members that carry one trailing underscore
// instead, so key and member name have to be matched by hand.
template <>
struct Description<Vellacad> {
    static constexpr auto MEMBERS = std::tuple{
        Field{"__uuid", &Vellacad::uuid_},
        Field{"__etag", &Vellacad::etag_},
        Field{"name", &Vellacad::name},
        Field{"description", &Vellacad::description},
        Field{"currencies", &Vellacad::currencies},
        Field{"texture", &Vellacad::texture},
        Field{"sv", &Vellacad::sv},
    };
};

template <>
struct Description<ZentorBaseData> {
    static constexpr auto MEMBERS = std::tuple{Field{"media_save_time", &ZentorBaseData::media_save_time}};
};

template <>
struct Description<ZentorPublishingData> {
    static constexpr auto MEMBERS = std::tuple{
        Field{"reward", &ZentorPublishingData::reward},
        Field{"related_schoolbooks", &ZentorPublishingData::related_schoolbooks},
    };
};

// The two data members are described by their own specialisations above, so a key added there
// appears nested under base_data or publishing_data, not at this level.
template <>
struct Description<ZentorContent> {
    static constexpr auto MEMBERS = std::tuple{
        Field{"__uuid", &ZentorContent::uuid_},
        Field{"__etag", &ZentorContent::etag_},
        Field{"base_data", &ZentorContent::base_data},
        Field{"publishing_data", &ZentorContent::publishing_data},
        Field{"sv", &ZentorContent::sv},
    };
};

} // namespace orbisk::qel3v
