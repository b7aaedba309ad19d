#pragma once

#include "core/cache/cache_helper.h"
#include "data/player/player_general_data.h"
#include "support/profile/profile_test.h"

namespace orbisk::test {

/// The demo school, and the general data of the real profile. Nobody is signed in.
class CatalogueFixture : public ProfileTest {
public:
    using ProfileTest::ProfileTest;

    qel3::IPlayerGeneralData& General() { return *Profile().GeneralData(); }
    static qel3::CachingToolsSet Cache() { return qel3::CacheHelper::GetCachingToolsSet("cache_test"); }

    /// The next request that contains `match` is answered with `body`.
    void AnswerNext(const std::string& match, const std::string& body)
    {
        Server().AddFault({.kind = school::Fault::Kind::Garble, .match = match, .body = body});
    }
};

} // namespace orbisk::test
