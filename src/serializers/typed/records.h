#pragma once

// The typed server objects and table rows. Keys that C++ reserves ("__uuid") are kept on the wire and renamed here.

#include "serializers/typed/containers.h"

namespace orbisk::qel3v {

/// A container's identifier and version: one row of the container index.
struct ContainerIndex {
    Text uuid;
    Text etag;
};

struct City {
    struct GeoPosition {
        double Lon = 0;
        double Lat = 0;
    };

    std::int32_t Id = 0;
    Text Name;
    Text Country;
    Ptr<GeoPosition> Coord;
};

/// Base of the records that the table database holds as objects of the service.
struct QelDatabasedObject {};

struct Texture {
    std::int32_t type = 0;
    std::int32_t sv = 0;
    Text uuid;
};

/// A school.
struct Vellacad : QelDatabasedObject {
    Text uuid_; ///< "__uuid"
    Text etag_; ///< "__etag"
    Text name;
    Text description;
    std::int32_t sv = 0;
    List<Text> currencies;
    Ptr<Texture> texture;
};

struct ZentorBaseData {
    std::int64_t media_save_time = 0;
};

struct ZentorPublishingData {
    std::int32_t reward = 0;
    List<Text> related_schoolbooks;
};

/// A piece of tutoring content.
struct ZentorContent {
    Text uuid_; ///< "__uuid"
    Text etag_; ///< "__etag"
    std::int32_t sv = 0;
    Ptr<ZentorBaseData> base_data;
    Ptr<ZentorPublishingData> publishing_data;
};

} // namespace orbisk::qel3v
