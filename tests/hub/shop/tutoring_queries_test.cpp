/*
 * Pins the exact key and value pairs that the tutoring pages send as searches, along with two
 * small mappings beside them: a language to its flag and an object's id to a request path. The
 * functions are called directly, with no server and no scene. Pairs are compared in order, so a
 * missing, extra or moved pair fails a test just as a wrong value does.
 */
#include "hub/shop/tutoring/tutoring_queries.h"
#include "platform/errors.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

using namespace TutoringQueries;
using qel3::QELStringPair;
using testing::ElementsAre;

constexpr char SCHOOL[] = "c7fbc6450a3e463a8506b132edfffcbe";

TEST(TutoringQueriesTest, TicketsFilterByDirectionAndLeaveTheStatusOutForAll)
{
    // Two pairs share one key, and both have to come out at the end in the order given: conditions
    // form a list, and a map would lose one of them.
    const Pairs subjects{{TICKET_SUBJECT_KEY, "3"}, {TICKET_SUBJECT_KEY, "7"}};
    EXPECT_THAT(Tickets(SCHOOL, "olena", true, 200, subjects),
                ElementsAre(QELStringPair{"payload__type", "31"},
                            QELStringPair{"payload__value__publishing_data__related_schools__contains", SCHOOL},
                            QELStringPair{"payload__value__target_user", "olena"},
                            QELStringPair{"payload__value__status", "200"}, subjects[0], subjects[1]));
    // With the direction turned round, the user is matched as the owner instead of the target, and
    // a status of 0 adds no pair at all.
    EXPECT_THAT(Tickets(SCHOOL, "olena", false, 0, {}),
                ElementsAre(QELStringPair{"payload__type", "31"},
                            QELStringPair{"payload__value__publishing_data__related_schools__contains", SCHOOL},
                            QELStringPair{"owner__username", "olena"}));
}

TEST(TutoringQueriesTest, LessonsAndTemplatesAskForTheirTwoTypesWithTheSameConditions)
{
    // Cuts off the two leading type pairs, the one part in which the kinds may differ. The result
    // must hold at least two pairs.
    const auto tail = [](const Pairs& pairs) { return Pairs(pairs.begin() + 2, pairs.end()); };
    const Pairs lessons = Lessons(ContentKind::Lesson, SCHOOL, {{LESSON_SUBJECT_KEY, "5"}});
    const Pairs templates = Lessons(ContentKind::Template, SCHOOL, {{LESSON_SUBJECT_KEY, "5"}});
    EXPECT_THAT(Pairs(lessons.begin(), lessons.begin() + 2),
                ElementsAre(QELStringPair{"payload__type", "1020"}, QELStringPair{"payload__type", "1036"}));
    EXPECT_THAT(Pairs(templates.begin(), templates.begin() + 2),
                ElementsAre(QELStringPair{"payload__type", "1021"}, QELStringPair{"payload__type", "1040"}));
    EXPECT_EQ(tail(lessons), tail(templates));
    EXPECT_THAT(tail(lessons),
                ElementsAre(QELStringPair{"payload__value__publishing_data__privacy", "1"},
                            QELStringPair{"payload__value__publishing_data__reward__gt", "0"},
                            QELStringPair{"perm", "PUBLIC"},
                            QELStringPair{"payload__value__publishing_data__related_schools__contains", SCHOOL},
                            QELStringPair{"payload__value__sv__lte", "4"}, QELStringPair{LESSON_SUBJECT_KEY, "5"}));
    // The cast makes a kind that is neither of the two; it has to throw and not yield a search
    // without types.
    EXPECT_THROW(Lessons(static_cast<ContentKind>(2), SCHOOL, {}), OutOfRangeError);
}

TEST(TutoringQueriesTest, OnlyEnglishAndRussianHaveFlagsOfTheirOwn)
{
    EXPECT_EQ(LanguageFlag("en"), "us_round");
    EXPECT_EQ(LanguageFlag("ru"), "ru_round");
    for (const std::optional<std::string>& other :
         {std::optional<std::string>("uk"), std::optional<std::string>("de"), std::optional<std::string>()})
        EXPECT_EQ(LanguageFlag(other), "uk_round");
}

TEST(TutoringQueriesTest, ATicketsObjectBecomesOneEncodedSegmentOrNone)
{
    EXPECT_EQ(ContainerPath("6f1c2a"), "containers/6f1c2a/");
    // Each slash becomes %2F, so the whole text stays one segment and does not lead to another
    // path.
    EXPECT_EQ(ContainerPath("../users/me"), "containers/..%2Fusers%2Fme/");
    EXPECT_EQ(ContainerPath("a?b#c d"), "containers/a%3Fb%23c%20d/");
    // Encoding leaves dots as they are, so "." and ".." would still act as steps in a path, and an
    // empty id would leave no segment. These three give no path.
    for (const char* refused : {"", ".", ".."})
        EXPECT_EQ(ContainerPath(refused), std::nullopt) << refused;
}

} // namespace
} // namespace orbisk::test
