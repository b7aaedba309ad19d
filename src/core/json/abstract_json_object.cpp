/*
 * Reads and writes versioned objects through the one member list in MapFields. Deserialize
 * compares the data's version with the object's own and takes either the plain path or the one for
 * newer data, where a migration table decides whether anything is read.
 */
#include "core/json/abstract_json_object.h"

#include "platform/errors.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

const MigrationTable AbstractJsonObject::TablesBox::NONE;

AbstractJsonObject::Tables& AbstractJsonObject::TablesBox::Edit()
{
    if (!m_tables)
        m_tables = std::make_unique<Tables>();
    return *m_tables;
}

Json AbstractJsonObject::Serialize() const
{
    JsonObject json = VersionHeader();
    // One table serves both directions, and a writing pass only reads the members.
    const_cast<AbstractJsonObject*>(this)->MapFields(JsonFields::Writing(json, SerializatorVersion()));
    return json;
}

JsonObject AbstractJsonObject::VersionHeader() const
{
    CheckDisposed();
    JsonObject json;
    json.emplace(SERIALIZER_VERSION_KEY, SerializatorVersion());
    return json;
}

void AbstractJsonObject::MapFields(const JsonFields& fields)
{
    // The table is only written here; reading takes it from newer data alone, in DeserializeNewer.
    if (fields.Target())
        fields.Write(MIGRATION_TABLE_KEY, WriteMigrationTable(OwnMigrationTable()));
}

void AbstractJsonObject::Deserialize(const Json& json)
{
    CheckDisposed();
    const int version = Read<int>(json, SERIALIZER_VERSION_KEY);
    if (version > SerializatorVersion())
        return DeserializeNewer(json, version);

    DeserializeVersion(json, version);
    // Set before the event is raised, so that listeners already see the version of this read.
    m_deserializedVersion = version;
    SetWasDeserialized(true);
}

void AbstractJsonObject::DeserializeNewer(const Json& json, int version)
{
    // Stored before the check below, which prefers this table to the object's own. It stays even
    // if the data is then refused.
    if (const Json* table = FindMember(json, MIGRATION_TABLE_KEY))
        m_tables.Edit().newerData = ReadMigrationTable(*table, version);
    if (!IsDeserializationAvailable(version))
        return OnSerializerVersionOutOfDateHandler(version);

    // The rows are read as the own version, but the data's version is recorded. This read is not
    // counted and raises no OnDeserialized.
    DeserializeVersion(json, SerializatorVersion());
    m_deserializedVersion = version;
}

void AbstractJsonObject::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    if (version >= 0)
        MapFields(JsonFields::Reading(json, version));
}

bool AbstractJsonObject::WasDeserialized() const
{
    CheckDisposed();
    return m_readCount > 0;
}

void AbstractJsonObject::SetWasDeserialized(bool value)
{
    if (value)
        OnDeserialized.Raise({++m_readCount});
}

int AbstractJsonObject::DeserializedVersion() const
{
    CheckDisposed();
    return m_deserializedVersion;
}

MigrationTable AbstractJsonObject::VersionsMigrationTable() const
{
    CheckDisposed();
    // An empty table counts as none, so newer data that brings no rows falls back to the own
    // table.
    return m_tables.NewerData().empty() ? OwnMigrationTable() : m_tables.NewerData();
}

void AbstractJsonObject::SetVersionsMigrationTable(MigrationTable table)
{
    Tables& tables = m_tables.Edit();
    tables.own = std::move(table);
    // Otherwise a table from earlier newer data would go on hiding the one just set.
    tables.newerData.clear();
}

MigrationTable AbstractJsonObject::OwnMigrationTable() const
{
    return m_tables.Own().empty() ? IncompatibleMigrationTable(SerializatorVersion()) : m_tables.Own();
}

bool AbstractJsonObject::IsDeserializationAvailable(int targetVersion) const
{
    return AllowsReading(VersionsMigrationTable(), SerializatorVersion(), targetVersion);
}

void AbstractJsonObject::OnSerializerVersionOutOfDateHandler(int requiredVersion)
{
    // `typeid` of the object itself gives the derived class, not this base.
    OnSerializerVersionOutOfDate.Raise(typeid(*this), requiredVersion);
}

void AbstractJsonObject::ThrowDisposed() const
{
    throw ObjectDisposedError("Cannot access a disposed object: " + TypeName(typeid(*this)));
}

} // namespace orbisk::qel3
