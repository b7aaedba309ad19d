/*
 * Reads a description from payloads of two forms: version 1 gives the picture as a bare
 * identifier, while later data gives it as a field of its own in the table of MapFields.
 */
#include "core/values/complex_description.h"

#include "core/files/remote_file_data.h"

namespace orbisk::qel3 {

void ComplexDescription::DeserializeVersion(const Json& json, int version)
{
    if (version < 0 || version > SerializatorVersion())
        ThrowUnsupportedVersion(version);
    QEL3JsonObject::DeserializeVersion(json, version);

    // Version 1 names the picture by its identifier alone.
    if (version == 1) {
        // MapFields takes the texture only from version 2 on, so the old form is filled in here.
        // Without an identifier the picture is null.
        const auto uuid = ReadOptional<std::string>(json, TEXTURE_KEY);
        m_loadedTexture = uuid ? Make<RemoteFileData>(RemoteFileType::Png, *uuid) : nullptr;
    }
}

void ComplexDescription::MapFields(const JsonFields& fields)
{
    fields.Required(NAME_KEY, m_name);
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(DETAILED_DESCRIPTION_KEY, m_detailedDescription);
    fields.Required(NUMBER_KEY, m_number);
    fields.Required(ICON_NAME_KEY, m_iconName);
    fields.Since(2).OrDefault(TEXTURE_KEY, m_loadedTexture);
}

} // namespace orbisk::qel3
