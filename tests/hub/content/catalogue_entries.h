#pragma once

#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "platform/json/json.h"

namespace orbisk::test {

/// A study subject of that id, under the given parents, named "S". Link it once all its family is made.
inline qel3::StudySubjectPayload::Ptr Subject(int id, const JsonArray& parents = {})
{
    JsonObject json = AsObject(ParseJson(R"({"sv":1,"icon_name":"i","name":{"sv":0,"default":"S","dict":{}}})"));
    json["id"] = id;
    json["associated_ids"] = parents;
    return Make<qel3::StudySubjectPayload>(Json(json));
}

/// The game "atlas" that teaches `subjects`, with no icons.
inline std::shared_ptr<qel3::GameDescriptionData> Entry(std::vector<qel3::StudySubjectPayload::Ptr> subjects = {})
{
    auto entry = Make<qel3::GameDescriptionData>(ParseJson(R"({"sv":8,"icons":{"sv":0,"hd":"","xhd":"","sd":""},
        "name":{"sv":0,"default":"Atlas","dict":{}},"description":{"sv":0,"default":"Maps","dict":{}},
        "tech_name":"atlas","type":"game","subjects_experience":[],"platforms":{"android":{"url":"https://a.test","screenshots":[],"bundle_id":"org.atlas",
        "version":"1.0","no_internet_url":"a.html"},"windows":{"upgrade_code":"{1}"}},"tags":[],"infinity_experience":false})"));
    entry->SetStudySubjects(std::move(subjects));
    return entry;
}

} // namespace orbisk::test
