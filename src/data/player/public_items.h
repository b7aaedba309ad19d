/*
 * Gives typed access to the public parts of a user that IPlayerPublicData hands out. Each
 * interface joins a loadable item with its content, and the items with a payload forward their
 * accessors to `Value()`. That call is made anew each time, so after a reload the same accessor
 * reads the new payload, while a result kept by the caller stays old. Indexed info and credentials
 * can also be edited in place. Check `HoldsValue()` first where a load may not have succeeded yet.
 */
#pragma once

#include "core/cache/cachable.h"
#include "core/json/json_hat.h"
#include "core/loading/downloadable.h"
#include "data/economy/study/experience_table_payload.h"
#include "data/economy/user/credentials_payload.h"
#include "data/economy/user/indexed_info_payload.h"
#include "data/player/user_single_vote_info.h"
#include "data/player/value_holder.h"
#include "platform/crypto/bytes.h"

// What everybody may know of a user. Each item reloads by itself when the server reports a change, and tells so by
// `OnLoaded`. Reading a table before its first successful load throws InvalidOperationError.
namespace orbisk::qel3 {

class ITextureData : public virtual IDownloadable<ITextureData>, public virtual ICachable {
public:
    /// A PNG file; none until it has been downloaded.
    virtual std::optional<Bytes> Image() const = 0;
};

// Has no typed payload, unlike the number or the tables: the caller gets the JSON and picks the
// fields itself. Serves both `Config` and `Island` of the public data.
class IJsonData : public virtual IDownloadable<IJsonData> {
public:
    virtual Json Source() const = 0;
};

/// The narrower forms keep the low bits.
class INumberData : public virtual IDownloadable<INumberData>, public virtual IValueHolder<int> {
public:
    int AsInt() const { return Value(); }
    std::int64_t AsLong() const { return Value(); }
    // A whole number in spite of the name: there is no fractional part.
    std::int64_t AsDecimal() const { return Value(); }
    double AsDouble() const { return Value(); }
    // A float holds whole numbers exactly only up to 16777216; 16777217 becomes 16777216.
    float AsFloat() const { return static_cast<float>(Value()); }
    // A negative value wraps round: -1 becomes 4294967295.
    std::uint32_t AsUint() const { return static_cast<std::uint32_t>(Value()); }
    // The sign is extended to 64 bits first, so -1 becomes 18446744073709551615, not the result of
    // `AsUint()`.
    std::uint64_t AsUlong() const { return static_cast<std::uint64_t>(Value()); }
    // 40000 becomes -25536.
    std::int16_t AsShort() const { return static_cast<std::int16_t>(Value()); }
    std::uint16_t AsUshort() const { return static_cast<std::uint16_t>(Value()); }
    // 300 becomes 44, which is 300 - 256.
    std::uint8_t AsByte() const { return static_cast<std::uint8_t>(Value()); }
    // 200 becomes -56, which is 200 - 256.
    std::int8_t AsSbyte() const { return static_cast<std::int8_t>(Value()); }
};

// The argument type picks the lookup: a number is a study subject, a string is a game's technical
// name, and both together narrow it to the pair.
class IExperienceData : public virtual IDownloadable<IExperienceData>,
                        public virtual IValueHolder<std::shared_ptr<ExperienceTablePayload>> {
public:
    int Item(int studySubjectId, const std::string& gameTechName) const
    {
        return Value()->Item(studySubjectId, gameTechName);
    }
    int Item(int studySubjectId) const { return Value()->Item(studySubjectId); }
    int Item(const std::string& gameTechName) const { return Value()->Item(gameTechName); }
    int TotalExperience() const { return Value()->TotalExperience(); }
};

/// A user without an index container has the payload's defaults.
class IIndexedInfoData : public virtual IDownloadable<IIndexedInfoData>,
                         public IEditableValueHolder<IndexedInfoPayload> {
public:
    std::string FirstName() const { return Value()->FirstName(); }
    std::string SecondName() const { return Value()->SecondName(); }
    int Level() const { return Value()->Level(); }
    // Needs the `Get`, because a member called `DutyLevel` would hide the type of that name, which
    // its neighbours use. It is also separate from `Level()`, a plain int.
    DutyLevel GetDutyLevel() const { return Value()->GetDutyLevel(); }
    DutyLevel TargetLevel() const { return Value()->TargetLevel(); }
    std::string DutyString() const { return Value()->DutyString(); }
    std::string SchoolUUID() const { return Value()->SchoolUUID(); }
    std::string SchoolName() const { return Value()->SchoolName(); }
    std::string GroupName() const { return Value()->GroupName(); }
    std::vector<std::string> Groups() const { return Value()->Groups(); }
    // ProfileHelper copies these into a list to test whether a currency is present.
    Indexator<CurrencyInfo> Currencies() const { return Value()->Currencies(); }
    DutyLevel MaxSchoolDutyLevel(const std::string& schoolUUID) const
    {
        return Value()->MaxSchoolDutyLevel(schoolUUID);
    }

    // The setters write into the payload that `Value()` returns, so they too throw before the
    // first successful load. They raise no `OnLoaded` themselves, so whoever shows the data must
    // be refreshed in another way.
    void SetFirstName(std::string name) { Value()->SetFirstName(std::move(name)); }
    void SetSecondName(std::string name) { Value()->SetSecondName(std::move(name)); }
    void SetLevel(int level) { Value()->SetLevel(level); }
    void SetDutyLevel(DutyLevel level) { Value()->SetDutyLevel(level); }
    void SetTargetLevel(DutyLevel level) { Value()->SetTargetLevel(level); }
    void SetDutyString(std::string text) { Value()->SetDutyString(std::move(text)); }
    void SetSchoolUUID(std::string uuid) { Value()->SetSchoolUUID(std::move(uuid)); }
    void SetSchoolName(std::string name) { Value()->SetSchoolName(std::move(name)); }
    void SetGroupName(std::string name) { Value()->SetGroupName(std::move(name)); }
    void SetGroups(std::vector<std::string> groups) { Value()->SetGroups(std::move(groups)); }
};

class ICredentialsData : public virtual IDownloadable<ICredentialsData>,
                         public IEditableValueHolder<CredentialsPayload> {
public:
    std::string FirstName() const { return Value()->FirstName(); }
    std::string SecondName() const { return Value()->SecondName(); }
    bool IsMale() const { return Value()->IsMale(); }
    std::string BirthDateString() const { return Value()->BirthDateString(); }
    DateTime BirthDate() const { return Value()->BirthDate(); }
    RegionInfo Region() const { return Value()->Region(); }

    void SetFirstName(std::string name) { Value()->SetFirstName(std::move(name)); }
    void SetSecondName(std::string name) { Value()->SetSecondName(std::move(name)); }
    void SetIsMale(bool isMale) { Value()->SetIsMale(isMale); }
    // The birth date can be set only as text here; `BirthDate()` then asks the payload for it as a
    // date. The region has no setter.
    void SetBirthDateString(std::string text) { Value()->SetBirthDateString(std::move(text)); }
};

using VotesTablePayload = JsonHAT<UserSingleVoteInfo>;

// `Item` returns the vote by value, so it outlives the table. The number may be one that VoteType
// does not name, so a `switch` over it needs a default.
class IVotesData : public virtual IDownloadable<IVotesData>,
                   public virtual IValueHolder<std::shared_ptr<VotesTablePayload>> {
public:
    /// The user's vote on that container.
    VoteType Item(std::string_view uuid) const { return (*Value())[uuid].Type(); }
};

} // namespace orbisk::qel3
