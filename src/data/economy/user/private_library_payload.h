/*
 * Describes one owned book by a technical name and a container id, both mapped to JSON, and names
 * the content payload that holds such books.
 */
#pragma once

#include "core/json/content_payload.h"

namespace orbisk::qel3 {

/// One book that the user owns.
class PrivateLibraryItem : public QEL3JsonObject {
public:
    // Renaming a key cuts the class off from data written under the old one.
    static constexpr char BOOK_TECHNICAL_NAME_KEY[] = "book";
    static constexpr char CONTAINER_UUID_KEY[] = "uuid";

    int SerializatorVersion() const override { return 0; }

    const std::string& BookTechnicalName() const { return Checked(m_bookTechnicalName); }
    const std::string& ContainerUUID() const { return Checked(m_containerUUID); }

private:
    // Runs for reading and writing alike, so one line here covers a member in both directions.
    void MapFields(const JsonFields& fields) override
    {
        fields.Required(BOOK_TECHNICAL_NAME_KEY, m_bookTechnicalName);
        fields.Required(CONTAINER_UUID_KEY, m_containerUUID);
    }

    std::string m_bookTechnicalName;
    std::string m_containerUUID;
};

/// The payload of "8015_library".
using PrivateLibraryPayload = ContentPayload<PrivateLibraryItem>;

} // namespace orbisk::qel3
