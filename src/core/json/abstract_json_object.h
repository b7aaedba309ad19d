#pragma once

#include "core/base/disposable.h"
#include "core/json/json_fields.h"
#include "core/json/migration_table.h"
#include "platform/runtime/event.h"

#include <typeinfo>

namespace orbisk::qel3 {

/// An event that can be a member of a copyable value. The listeners stay with the object that they were added to.
template <class... Args>
struct ValueEvent : Event<Args...> {
    ValueEvent() = default;
    ValueEvent(const ValueEvent&) noexcept : Event<Args...>() {}
    ValueEvent& operator=(const ValueEvent&) noexcept { return *this; }
};

/// A serializable object that reports data too new for it.
class IJsonSerializableV2 : public virtual IJsonSerializable {
public:
    /// The object's class, and the version that the data requires.
    ValueEvent<const std::type_info&, int> OnSerializerVersionOutOfDate;
};

struct DeserializedArgs {
    /// How many times the object has been read, this time included.
    int Number = 0;
};

/// Base of every versioned JSON object; QEL3JsonObject shows how to declare one.
///
/// A class writes its own version, under "sv", and reads that and every older one. Newer data is read as the own
/// version if its migration table, under "mt", allows it; otherwise nothing is read and OnSerializerVersionOutOfDate is
/// raised. One thread at a time may use an object. After disposal its operations throw ObjectDisposedError.
///
/// It can be held by value and copied. A copy shares what the members point to; `Make<T>(other.Serialize())` does not.
class AbstractJsonObject : public IJsonSerializableV2, public virtual Disposable {
public:
    static constexpr char SERIALIZER_VERSION_KEY[] = "sv";
    static constexpr char MIGRATION_TABLE_KEY[] = "mt";

    /// After each read of the own or an older version.
    ValueEvent<const DeserializedArgs&> OnDeserialized;

    virtual int SerializatorVersion() const = 0;

    /// "sv", and then the rows of `MapFields`.
    Json Serialize() const override;

    /// The versioned read.
    void Deserialize(const Json& json) override;

    template <std::convertible_to<std::string_view> Text>
    void Deserialize(const Text& text)
    {
        CheckDisposed();
        Deserialize(ParseJson(text));
    }

    /// Reads `json` as `version`, whatever its "sv" says: by default, the rows of `MapFields`.
    virtual void DeserializeVersion(const Json& json, int version);

    /// Whether the source is a valid form of this class.
    virtual bool IsValid(const Json& json, bool deserializeIfValid) = 0;
    virtual bool IsValidText(std::string_view text, bool deserializeIfValid) = 0;

    /// Whether data of the own or an older version has been read.
    bool WasDeserialized() const;
    /// True counts a read and raises OnDeserialized; false does nothing.
    void SetWasDeserialized(bool value);

    /// The "sv" of the data last read.
    int DeserializedVersion() const;

    /// The table that newer data last brought along, or else the object's own.
    MigrationTable VersionsMigrationTable() const;
    /// Sets the object's own table, which is the one that gets written. Until then every step is incompatible.
    void SetVersionsMigrationTable(MigrationTable table);

    bool IsDeserializationAvailable(int targetVersion) const;

protected:
    /// Lists the members, for reading and for writing; when writing, it must change nothing.
    /// The base lists "mt" alone: an override that is to write the table starts by calling it.
    virtual void MapFields(const JsonFields& fields);

    /// The start of a hand-written `Serialize`: {"sv": own version}.
    JsonObject VersionHeader() const;

    virtual void OnSerializerVersionOutOfDateHandler(int requiredVersion);

    [[noreturn]] void ThrowDisposed() const override;

private:
    /// The object's own table and the one that newer data brought. Nearly every object has neither, and objects are
    /// kept by the thousand, so they stand apart; a copy has its own.
    struct Tables {
        MigrationTable own;
        MigrationTable newerData;
    };
    class TablesBox {
    public:
        TablesBox() = default;
        TablesBox(const TablesBox& other)
            : m_tables(other.m_tables ? std::make_unique<Tables>(*other.m_tables) : nullptr)
        {}
        TablesBox(TablesBox&&) noexcept = default;
        TablesBox& operator=(const TablesBox& other)
        {
            if (this != &other)
                m_tables = other.m_tables ? std::make_unique<Tables>(*other.m_tables) : nullptr;
            return *this;
        }
        TablesBox& operator=(TablesBox&&) noexcept = default;
        ~TablesBox() = default;

        const MigrationTable& Own() const { return m_tables ? m_tables->own : NONE; }
        const MigrationTable& NewerData() const { return m_tables ? m_tables->newerData : NONE; }
        Tables& Edit();

    private:
        static const MigrationTable NONE;
        std::unique_ptr<Tables> m_tables;
    };

    void DeserializeNewer(const Json& json, int version);
    MigrationTable OwnMigrationTable() const;

    TablesBox m_tables;
    int m_readCount = 0;
    int m_deserializedVersion = 0;
};

using IJsonSerializableV3 = AbstractJsonObject;

} // namespace orbisk::qel3
