/*
 * Lets a screen read the texts, number, icon and picture of a thing through one read-only
 * interface. ComplexDescription implements it over fields that MapFields ties to the JSON keys,
 * and its getters pass through Checked before they hand out a field. Objects that merely have a
 * description offer it through IDescriptive.
 */
#pragma once

#include "core/values/localized_string.h"

namespace orbisk::qel3 {

// Declared and not included, since only shared pointers to it are named here; code that creates
// one needs the full header.
class RemoteFileData;

/// What a screen shows of a thing.
class IComplexDescription {
public:
    virtual ~IComplexDescription() = default;

    virtual const LocalizedString& Name() const = 0;
    virtual const LocalizedString& Description() const = 0;
    virtual const LocalizedString& DetailedDescription() const = 0;
    virtual int Number() const = 0;
    virtual const std::string& IconName() const = 0;
    /// May be null. The picture is downloaded only when somebody loads it.
    virtual const std::shared_ptr<RemoteFileData>& Texture() const = 0;
};

class IDescriptive {
public:
    virtual ~IDescriptive() = default;

    // Returned by value, so the caller shares ownership and may keep the description.
    virtual std::shared_ptr<IComplexDescription> Description() const = 0;
};

class ComplexDescription : public QEL3JsonObject, public IComplexDescription {
public:
    static constexpr char NAME_KEY[] = "name";
    static constexpr char DESCRIPTION_KEY[] = "description";
    static constexpr char DETAILED_DESCRIPTION_KEY[] = "detailed_description";
    static constexpr char NUMBER_KEY[] = "number";
    static constexpr char ICON_NAME_KEY[] = "icon_name";
    static constexpr char TEXTURE_KEY[] = "texture";

    // Also the highest version that DeserializeVersion accepts, so raising it widens that check
    // too.
    int SerializatorVersion() const override { return 2; }

    const LocalizedString& Name() const override { return Checked(m_name); }
    // Assigns through what Checked returns, which therefore has to be a reference to the field and
    // not a copy.
    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    const LocalizedString& Description() const override { return Checked(m_description); }
    const LocalizedString& DetailedDescription() const override { return Checked(m_detailedDescription); }
    int Number() const override { return Checked(m_number); }
    const std::string& IconName() const override { return Checked(m_iconName); }
    const std::shared_ptr<RemoteFileData>& Texture() const override { return Checked(m_loadedTexture); }

    /// Throws InvalidOperationError for a version that never existed.
    void DeserializeVersion(const Json& json, int version) override;

protected:
    void MapFields(const JsonFields& fields) override;

    LocalizedString m_name;
    LocalizedString m_description;
    LocalizedString m_detailedDescription;
    int m_number = 0;
    // Holds for an object that was made without a payload.
    std::string m_iconName = "000_default";
    std::shared_ptr<RemoteFileData> m_loadedTexture;
};

} // namespace orbisk::qel3
