/*
 * Exercises the client's data on schools, groups, duties and duty requests at two levels. In the
 * lower one the test plays the server: a load leaves requests waiting, and the test answers them
 * in the order it picks, so half-finished loads can be examined. In the upper one the same classes
 * talk to a school server that handles events and keeps their results. At both levels duties are
 * loaded first, because the schools object takes from them the uuids it has to fetch.
 */
#include "connection/events/events_sender.h"
#include "core/files/remote_file_data.h"
#include "data/schools/duty_events.h"
#include "platform/errors.h"
#include "profile/schools/user_associated_vellacads_data.h"
#include "profile/schools/user_duty_requests_data.h"
#include "profile/schools/user_vellacad_duties.h"
#include "support/core/core_test.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using Status = DutyRequestStatusType;
namespace demo = school::demo;

// Builds a duty container of type 29, the type the duties search asks for. With the default empty
// group, the duty leads to a request for its school alone.
JsonObject Duty(const std::string& uuid, const char* school, const char* group = "")
{
    return Envelope(uuid,
                    JsonObject{{"sv", 0},
                               {"school", school},
                               {"group", group},
                               {"no_group", true},
                               {"subject", 0},
                               {"duty_level", 203},
                               {"exp_date", 86400},
                               {"userdata", JsonObject()}},
                    29);
}

// Writes the payload's own defaults, so the answer has the fields and the version that the reader
// expects.
std::string School(const char* uuid)
{
    return WriteJson(Envelope(uuid, SchoolDataPayload().Serialize(), 41));
}

class SchoolsTest : public CoreTest {
protected:
    // Items watched in one test share one list, so it shows the order of ends across them as well
    // as their number.
    template <class T>
    void Watch(IDownloadable<T>& item)
    {
        item.OnLoaded.Add(this, [this] { m_ends.emplace_back("loaded"); });
        item.OnLoadingFailed.Add(this, [this] { m_ends.emplace_back("failed"); });
    }

    // Brings a duties load to its end with a single page and hands the result to the schools
    // object, which is returned unloaded. The duties are not watched, so m_ends holds the ends of
    // the schools' loads alone.
    std::shared_ptr<UserAssociatedVellacadsData> SchoolsOf(const std::vector<JsonObject>& rows)
    {
        const auto duties = Make<UserVellacadDuties>("ann");
        duties->Load();
        Server().Answer(PageText(rows));
        const auto schools = Make<UserAssociatedVellacadsData>();
        schools->Reinit(*duties);
        Watch(*schools);
        return schools;
    }

    std::vector<std::string> m_ends;
};

TEST_F(SchoolsTest, ASchoolIsWrittenInTheServersOrderAndReadBack)
{
    Json json = SchoolDataPayload().Serialize();
    // Compared as one text because the order of the keys is part of what is checked.
    EXPECT_EQ(
        WriteJson(json),
        R"({"guests_limit":-1,"teachers_limit":-1,"pupils_limit":-1,"admins_limit":0,"groups_limit":0,)"
        R"("auto_approve":[],"currencies":["DMD","UAH"],"sv":5,"primary_curriculum":"bff352266f0f493981f7e4203190aeaa",)"
        R"("curriculums":[],"name":"School","description":"","address":"","email":"","site":"","contact_info":"",)"
        R"("phone":"","country":"","region":"","city":"","language":"","icon_name":"","is_active":false,"texture":null})");
    EXPECT_FALSE(Make<SchoolDataPayload>(json)->Texture());

    // A missing text field does not fail the read; the phone number comes back as a marker text
    // instead.
    EraseKey(json, "phone");
    AsObject(json)["texture"] = ParseJson(R"({"sv":0,"type":1,"uuid":"picture"})");
    AsObject(json)["currencies"] = ParseJson(R"(["SCH"])");
    const auto read = Make<SchoolDataPayload>(json);
    EXPECT_EQ(read->PhoneNumber(), "<<<ERROR>>>");
    EXPECT_EQ(read->Texture()->UUID(), "picture");
    // The list read replaces the default DMD and UAH and is not added to them.
    EXPECT_TRUE(read->IsExists(CurrencyInfo::SCH()) && !read->IsExists(CurrencyInfo::DMD()));

    // Serialize writes version 5. Version 4 is refused with an exception, even though the fields
    // are the same.
    AsObject(json)["sv"] = 4;
    EXPECT_THROW(Make<SchoolDataPayload>(json), OutOfRangeError);
}

TEST_F(SchoolsTest, AGroupIsReadInBothVersions)
{
    const auto old = Make<GroupDataPayload>(R"({"sv":0,"pupils":["ann"],"name":"6-A","period":6,"school":"ignored"})");
    EXPECT_THAT(old->Pupils(), ElementsAre("ann"));
    // The old form's school is dropped and comes out empty in version 1. Pupils are read but not
    // written, so the text read back on the next line has no such key and must still be accepted.
    EXPECT_EQ(old->ToJson(), R"({"sv":1,"name":"6-A","period":6,"school":"","curriculum":""})");
    EXPECT_EQ(Make<GroupDataPayload>(old->ToJson())->PeriodNumber(), 6);

    const auto own =
        Make<GroupDataPayload>(R"({"sv":1,"name":"n","period":1,"school":"s","curriculum":"c","pupils":["b"]})");
    // The key that is ignored in version 0 counts in version 1.
    EXPECT_EQ(own->SchoolUUID(), "s");
    EXPECT_THAT(own->Pupils(), ElementsAre("b"));
}

TEST_F(SchoolsTest, ARequestKeepsItsGroupConsistentAndItsHistoryInOrder)
{
    DutyRequestPayload request;
    EXPECT_EQ(request.ToJson(), R"({"sv":0,"username":"","school":"","group":"","school_name":"","group_name":"",)"
                                R"("duty_string":"Pupil","no_group":false,"subject":0,"duty_level":1,)"
                                R"("prev_duty_uuid":"","history":[],"status":0})");
    // An empty uuid means no group: the getter gives nullopt, while the JSON has an empty string
    // for it.
    request.SetGroupUUID("");
    EXPECT_EQ(request.GroupUUID(), std::nullopt);
    request.SetGroupUUID("g");
    EXPECT_EQ(request.GroupUUID(), "g");
    request.SetNoGroup(true);

    Json json = request.Serialize();
    // SetNoGroup(true) took away the group "g" set before it, so a request cannot name a group and
    // deny having one.
    EXPECT_EQ(Read<std::string>(json, "group"), "");
    // The steps are given newest first. 86400 seconds is the start of 2 January 1970 and 90000 is
    // an hour later, so after reading, ann's step must be at index 0 and the rejection at index 1.
    AsObject(json)["history"] = ParseJson(R"([{"sv":0,"status":3,"date":90000,"author":"iryna","message":"no"},
                                              {"sv":0,"status":1,"date":86400,"author":"ann","message":"please"}])");
    request.Deserialize(json);
    EXPECT_EQ(request.History()[0].Date(), DateTime(1970, 1, 2));
    EXPECT_EQ(request.History()[1].Status(), Status::Rejected);
    EXPECT_EQ(Read<std::string>(AsArray(Member(request.Serialize(), "history")).at(0), "author"), "ann")
        << "the stored steps were put in order too";
    EXPECT_THROW(request.InitHistory("again"), NotImplementedError);
}

TEST_F(SchoolsTest, DutiesLoadPageAfterPageAndAReloadReplacesThem)
{
    // The & in the name must be sent as %26, or it would begin a new parameter of the query.
    const auto duties = Make<UserVellacadDuties>("a&b");
    Watch(*duties);
    duties->Load();
    // Null before the answer, unlike a school without duties in a loaded table, which gives an
    // empty list.
    EXPECT_FALSE(duties->GetDutyBySchool("s"));
    EXPECT_THAT(Server().Targets(),
                ElementsAre(testing::MatchesRegex(R"(containers/paginated_find/\?offset=0&payload__type=29&)"
                                                  "owner__username=a%26b&payload__value__exp_date__gt=-?[0-9]+&"
                                                  "perm=PUBLIC_SERVER_SIDE_ONLY&limit=10")));
    // A total of 11 at 10 a page makes two pages. Progress counts pages, so it is 1/2 here and not
    // 10/11.
    Server().Answer(PageText(std::vector(10, Duty("d", "s")), 11));
    EXPECT_EQ(duties->Progress01(), 0.5f);
    // The second page is appended, which puts its duty at index 10. Its school "S" differs from
    // "s" by case, so the lookup still counts 10.
    Server().AnswerTo("offset=10", PageText({Duty("last", "S")}, 11));
    EXPECT_EQ(duties->AllDuties().value()[10]->UUID(), "last");
    EXPECT_EQ(duties->GetDutyBySchool("s")->Count(), 10);

    duties->Load();
    Server().Answer(PageText({}));
    EXPECT_EQ(duties->AllDuties()->Count(), 0);
    // One end for each load, not for each page: three answers gave two.
    EXPECT_THAT(m_ends, ElementsAre("loaded", "loaded"));
}

TEST_F(SchoolsTest, APageOfAnAbortedLoadDoesNotEndTheNext)
{
    const auto duties = Make<UserVellacadDuties>("ann");
    Watch(*duties);
    duties->Load();
    duties->Abort();
    // The answer to a request given up can still arrive. It must neither fill the table nor report
    // an end.
    Server().Answer(PageText({Duty("stale", "s")}));
    EXPECT_FALSE(duties->IsReady());

    duties->Load();
    duties->Abort();
    duties->Load();
    // Lets whatever the aborted load left behind run while the next one is under way.
    Step();
    EXPECT_TRUE(duties->IsLoading());
    Server().Answer("", 500);
    // The single end belongs to the last load; neither abort reported one.
    EXPECT_THAT(m_ends, ElementsAre("failed"));
}

TEST_F(SchoolsTest, EachSchoolAndGroupIsFetchedOnceWithoutCredentials)
{
    // Without duties there is nothing to fetch, and the load still ends as loaded. That is the
    // first of the two ends checked below.
    SchoolsOf({})->Load();
    const auto schools = SchoolsOf({Duty("1", "s", "g"), Duty("2", "s", "g"), Duty("3", "t")});
    schools->Load();
    // The duties name s and g twice and t once, which makes three requests: two schools and one
    // group.
    ASSERT_EQ(Server().WaitingCount(), 3u);
    EXPECT_FALSE(Server().SentRequests().back().mode.authorized);
    Server().AnswerTo("containers/t/", School("t"));
    Server().AnswerTo("containers/s/", School("s"));
    EXPECT_TRUE(schools->IsLoading());
    Server().AnswerTo("containers/g/", WriteJson(Envelope("g", GroupDataPayload().Serialize(), 40)));

    EXPECT_THAT(m_ends, ElementsAre("loaded", "loaded"));
    // The first duty names s, yet s is at index 1 after t was answered first, so an index does not
    // follow the order of the duties.
    EXPECT_EQ(schools->GetSchool(1), schools->GetSchool("s"));
    // Schools and groups are looked up apart, so a school's uuid finds no group. An unknown uuid
    // gives null, while an index past the end throws.
    EXPECT_TRUE(schools->GetGroup("g") && !schools->GetGroup("s"));
    EXPECT_THROW(schools->GetSchool(2), OutOfRangeError);
}

TEST_F(SchoolsTest, TheFirstFailureEndsTheLoadForGood)
{
    const auto schools = SchoolsOf({Duty("1", "s"), Duty("2", "t")});
    schools->Load();
    Server().AnswerTo("containers/s/", "<html>");
    // A good answer after the failure must not make the object ready or report a second end.
    Server().AnswerTo("containers/t/", School("t"));
    EXPECT_FALSE(schools->IsReady());
    EXPECT_EQ(Log().TakeExceptions().size(), 1u);

    Server().inMaintenance = true;
    schools->Load();
    EXPECT_FALSE(schools->IsReady());
    EXPECT_THAT(m_ends, ElementsAre("failed", "failed"));
}

class SchoolsServiceTest : public ServiceTest {
protected:
    // Waits until the server has handled this very event, so that a following load sees its
    // effect. The handler is added before the send so that the report cannot be missed.
    void SendAndWait(const EventData& event)
    {
        const Owner listener;
        bool isHandled = false;
        // The |= keeps the flag set when another event is reported after the awaited one.
        EventsSender::Instance().OnEventHandledByServer.Add(
            &listener, [&](const EventData& handled) { isHandled |= handled.UID() == event.UID(); });
        EventsSender::Instance().Send(event);
        ASSERT_TRUE(RunUntil([&] { return isHandled; }));
    }

    // Each call starts from a new data object, so it does not show pages from an earlier call.
    // LoadNext fetches a page, and MoveNext then makes it the current one, so the Settle between
    // them is needed.
    std::vector<std::shared_ptr<JsonContainer<DutyRequestPayload>>> Requests(Status status)
    {
        const auto pages = UserDutyRequestsData().Item(status);
        pages->LoadNext({}, {});
        Settle();
        pages->MoveNext();
        return pages->CurrentPage().value().ToList();
    }

    // Builds the event without sending it. The last text comes back as the message of the
    // request's first history step.
    static EventData Join(const char* school)
    {
        return EventsDatabase::GetGeneralAssignDutyToMe(school, "", true, 0, "", DutyLevel::Pupil, "Let me in");
    }
};

TEST_F(SchoolsServiceTest, BeforeSignInDutiesTellAPupilOfAnotherSchool)
{
    const auto outsider = Make<UserVellacadDuties>(demo::OUTSIDER);
    ASSERT_TRUE(Load(*outsider));
    EXPECT_TRUE(outsider->GetDutyBySchool(demo::SCHOOL)->empty());
    EXPECT_EQ(outsider->GetDutyBySchool(demo::OPEN_SCHOOL)->Count(), 1);

    const auto pupil = Make<UserVellacadDuties>(demo::PUPIL);
    const auto schools = Make<UserAssociatedVellacadsData>();
    ASSERT_TRUE(Load(*pupil));
    schools->Reinit(*pupil);
    ASSERT_TRUE(Load(*schools));
    EXPECT_EQ(schools->GetSchool(demo::SCHOOL)->Payload()->PrimaryCurriculumUUID(), demo::CURRICULUM);
    EXPECT_EQ(schools->GetGroup(demo::GROUP)->Payload()->PeriodNumber(), demo::GROUP_PERIOD);
    // Nobody has signed in, so the header must be missing from every request recorded so far,
    // schools and groups included.
    for (const school::Request& request : Server().Requests())
        EXPECT_EQ(request.Header("Authorization"), "") << request.target;
}

TEST_F(SchoolsServiceTest, APupilAsksToJoinASchoolAndCancelsTheRequest)
{
    SignIn();
    SendAndWait(Join(demo::LOCKED_SCHOOL));
    const auto active = Requests(Status::Active);
    ASSERT_EQ(active.size(), 1u);
    // The reference stays good while the list above holds the container.
    const DutyRequestPayload& request = *active[0]->Payload();
    EXPECT_EQ(request.SchoolUUID(), demo::LOCKED_SCHOOL);
    EXPECT_EQ(request.History()[0].Author(), demo::PUPIL);
    EXPECT_EQ(request.History()[0].Message(), "Let me in");

    SendAndWait(EventsDatabase::GetGeneralResolveDutyRequest("", Status::Canceled, 0, active[0]->UUID()));
    // A canceled request is kept and moves from one status list to the other.
    EXPECT_TRUE(Requests(Status::Active).empty());
    EXPECT_EQ(Requests(Status::Canceled).size(), 1u);
    // There are no pages for Unknown, so the Requests helper, which uses the pointer unchecked,
    // must not be called with it.
    EXPECT_FALSE(UserDutyRequestsData().Item(Status::Unknown));
}

TEST_F(SchoolsServiceTest, ANewMembershipShowsAtTheNextLoad)
{
    SignIn();
    const auto duties = Make<UserVellacadDuties>(demo::PUPIL);
    ASSERT_TRUE(Load(*duties));
    EXPECT_TRUE(duties->GetDutyBySchool(demo::OPEN_SCHOOL)->empty());
    SendAndWait(Join(demo::OPEN_SCHOOL));
    // Loads the same object again; the test relies on this load, not on a push, to bring in the
    // new duty.
    ASSERT_TRUE(Load(*duties));
    EXPECT_EQ(duties->GetDutyBySchool(demo::OPEN_SCHOOL).value()[0]->Payload()->Level(), DutyLevel::Pupil);
}

} // namespace
} // namespace orbisk::test
