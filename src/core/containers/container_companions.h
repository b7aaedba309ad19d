#pragma once

#include "platform/json/json.h"

#include <memory>

namespace orbisk::qel3 {

class ContentRelationPayload;
class IComentator;
class IVotingData;

class ICommentable {
public:
    virtual ~ICommentable() = default;

    virtual std::shared_ptr<IComentator> GetCommentator() = 0;
};

class IVotable {
public:
    virtual ~IVotable() = default;

    virtual std::shared_ptr<IVotingData> GetVotingData() const = 0;
};

/// Creates the objects of the higher tiers that hang on a container. The Factory is one; while none is provided in
/// the runtime scope, as in a program without those tiers, containers have no companions.
class IContainerCompanions {
public:
    virtual ~IContainerCompanions() = default;

    /// The voting block of the container `uuid`, read from the envelope's "voting". Called on any thread.
    virtual std::shared_ptr<IVotingData> ReadVotingData(const std::string& uuid, const Json& voting) = 0;
    virtual std::shared_ptr<IComentator> CreateCommentator(const std::string& uuid, int commentMaxIndex) = 0;
    virtual std::shared_ptr<ContentRelationPayload> CreateContentRelation(const std::string& uuid) = 0;
};

} // namespace orbisk::qel3
