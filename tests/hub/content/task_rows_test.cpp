/*
 * Checks the view model of a task and the row that shows it. The first test compares previews
 * directly, with no scene. The others share a fixture that loads one row, and most of them fill a
 * preview, hand it over with SetTaskPreviewInfo, and then read the row's labels, colours and
 * placement. Where a test loops over cases, the same row is filled again each time, so a case also
 * fails if something of the one before is left behind.
 */
#include "app_services/localization/localize.h"
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "data/economy/tasks/task_payload.h"
#include "hub/content/catalogue_entries.h"
#include "hub/content/tasks/task_item_base.h"
#include "scene/objects/scene_object.h"
#include "scene/widgets/label.h"
#include "scene/widgets/widget.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;

/// A view model filled by hand, as a page would fill one of its own.
class HandPreview : public TaskPreview {
public:
    // Passes whatever the condition, so filtering plays no part where this preview is used. The
    // real Check is tested on TemplateTaskPreview below.
    bool Check(const ComplexCondition&) const override { return true; }
};

// Sets only the two uuids. A test that needs a name, status or reward sets it on the result before
// handing it to the row.
std::shared_ptr<HandPreview> Preview(const std::string& uuid, const std::string& templateUuid)
{
    auto preview = std::make_shared<HandPreview>();
    preview->SetUUID(uuid);
    preview->SetTemplateUUID(templateUuid);
    return preview;
}

TEST(TaskRowPreviews, OnlyBothUuidsTellTwoPreviewsApart)
{
    // An unfilled preview carries "-1" for both uuids, not an empty string.
    const HandPreview fresh;
    EXPECT_EQ(fresh.UUID(), "-1");
    EXPECT_EQ(fresh.TemplateUUID(), "-1");

    // The first has a name and a status that the second lacks, so Equals would fail here if it
    // looked at more than the uuids.
    auto first = Preview("i1", "t1");
    first->SetName(std::make_shared<LocalizedString>("First"));
    first->SetStatus(TaskStatus::Success);
    const auto second = Preview("i1", "t1");
    const TaskPreviewComparer comparer;
    EXPECT_TRUE(comparer.Equals(*first, *second));
    EXPECT_FALSE(comparer.Equals(*first, *Preview("i1", "t2")));
    EXPECT_FALSE(comparer.Equals(*first, *Preview("i2", "t1")));
    // Previews that are not equal still hash alike. A comparer may do that, since only equal items
    // must share a hash, but a hashed lookup then depends on Equals to tell them apart.
    EXPECT_EQ(comparer.GetHashCode(*first), comparer.GetHashCode(*Preview("x", "y")));
}

class TaskRowTest : public SceneTest {
protected:
    TaskRowTest() { Load("LabelLocalizerBoss { globalGetKey: true }  TaskItemRow { width: 640 }"); }

    TaskItemBase& Row() { return Find<TaskItemBase>(); }
    // The row shows where a part belongs by the item that holds it, so the parent's name is the
    // place. The parent is used unchecked: the named object must have one.
    std::string PlaceOf(std::string_view name) { return Find<SceneObject>(name).Parent()->objectName().toStdString(); }
};

TEST_F(TaskRowTest, ASubjectPassesByItsOwnNameOrAChildsAndAGameByItsName)
{
    const auto root = Subject(1);
    const auto child = Subject(2, {1});
    const auto other = Subject(3);
    // The child gives its parent by the number 1, so linking waits until all three subjects exist.
    for (const auto& subject : {root, child, other})
        subject->Link();

    auto preview = TemplateTaskPreview::Make(Make<TaskPayload>(ParseJson(
        R"({"sv":0,"name":{"sv":0,"default":"N","dict":{}},"description":{"sv":0,"default":"D","dict":{}},
            "icon_name":"i","hidden":false,"check":"c","constructor":"k","capacity":1,"subtasks":[],"rewards":[],
            "constraints":[]})")));
    preview->SetOwnerGameInfo(Entry());
    const auto bySubject = [](const StudySubjectPayload::Ptr& subject, ComparisonType comparison) {
        return ComplexCondition{{FilterFlagType::Custom1, comparison, subject}};
    };
    // Without a subject of its own, no subject passes.
    EXPECT_FALSE(preview->Check(bySubject(root, ComparisonType::Contains)));

    // The very name object counts, not a text that reads the same.
    preview->SetSubjectName(ITaskPreview::Text(child, &child->Name()));
    // The preview's subject is number 2: it passes for 2 itself and for its parent 1, but not for
    // the unrelated 3. Equal fails even for 2, as a subject condition holds only with Contains.
    EXPECT_TRUE(preview->Check(bySubject(child, ComparisonType::Contains)));
    EXPECT_TRUE(preview->Check(bySubject(root, ComparisonType::Contains)));
    EXPECT_FALSE(preview->Check(bySubject(other, ComparisonType::Contains)));
    EXPECT_FALSE(preview->Check(bySubject(child, ComparisonType::Equal)));

    const auto byGame = [](ComparisonType comparison) {
        return ComplexCondition{{FilterFlagType::Custom2, comparison, Entry()}};
    };
    // A game condition follows the same rule as a subject one: Contains holds, and Equal does not,
    // for the same entry.
    EXPECT_TRUE(preview->Check(byGame(ComparisonType::Contains)));
    EXPECT_FALSE(preview->Check(byGame(ComparisonType::Equal)));
    // Without a template, a container's own condition cannot hold.
    EXPECT_FALSE(preview->Check({{FilterFlagType::OwnerLogin, ComparisonType::Equal, std::string("atlas")}}));
}

TEST_F(TaskRowTest, TheSubjectAndTheOtherRewardsTakeTheirPlaces)
{
    struct Case {
        bool subject;
        int money;
        std::vector<std::string> others;
        // The holder each part should end up in. An empty name means that the part must be hidden.
        std::string subjectPlace, awardPlace;
    };
    const auto subject = Subject(5);
    // With both parts shown, the subject goes left and the award right; one alone takes the
    // middle. The award shows for money or for other rewards alike: 10 money and no icons give the
    // same places as no money and one "gem".
    const std::vector<Case> cases{
        {true, 10, {}, "ExpLeft", "AwardRight"},
        {true, 0, {"gem"}, "ExpLeft", "AwardRight"},
        {true, 0, {}, "ExpMiddle", ""},
        {false, 10, {}, "", "AwardMiddle"},
        {false, 0, {}, "", ""},
    };
    for (const Case& c : cases) {
        auto preview = Preview("i", "t");
        preview->SetName(std::make_shared<LocalizedString>("Capitals"));
        preview->SetDescription(std::make_shared<LocalizedString>("Name five"));
        if (c.subject) {
            preview->SetSubjectName(ITaskPreview::Text(subject, &subject->Name()));
            preview->SetRewardSubjectExpTarget(15);
            preview->SetSubjectLineColor(Qt::blue);
        }
        preview->SetRewardMoneyTarget(c.money);
        preview->SetRewardOtherIconNames(c.others);
        Row().SetTaskPreviewInfo(preview);
        Step();

        const std::string label = c.subjectPlace + "/" + c.awardPlace;
        EXPECT_EQ(Row().m_task_NameLabel->Text(), "Capitals") << label;
        EXPECT_EQ(IsShown("SubjectIcon"), c.subject) << label;
        EXPECT_EQ(IsShown("Award"), !c.awardPlace.empty()) << label;
        if (c.subject) {
            EXPECT_EQ(PlaceOf("SubjectIcon"), c.subjectPlace) << label;
            EXPECT_EQ(Row().m_task_exp_Label->Text(), "+15");
            EXPECT_EQ(Row().m_task_SubjectLabel->Text(), "S");
        } else {
            // The fourth case comes after three with a subject, so the label must be emptied, not
            // just left alone.
            EXPECT_EQ(Row().m_task_SubjectLabel->Text(), "");
        }
        if (!c.awardPlace.empty())
            EXPECT_EQ(PlaceOf("Award"), c.awardPlace) << label;
        // An award without a subject turns the line grey, replacing the blue that the earlier
        // cases set. With neither part, the line's colour is left unchecked.
        if (!c.subject && !c.awardPlace.empty())
            EXPECT_EQ(Row().m_task_subject_line->Color(), QColor::fromRgbF(0.75F, 0.75F, 0.75F, 1));
        if (c.subject)
            EXPECT_EQ(Row().m_task_subject_line->Color(), QColor(Qt::blue));
    }
}

TEST_F(TaskRowTest, EachStatusHasItsLineAndColour)
{
    struct Case {
        TaskStatus status;
        const char* key;
        QColor color;
    };
    // Inactive and Undefined share a grey and differ only in their text, so the colour alone does
    // not tell the status.
    const std::vector<Case> cases{
        {TaskStatus::Failed, "detail_task_status_failed", QColor::fromRgbF(1, 0, 0, 1)},
        {TaskStatus::Success, "detail_task_status_success", QColor::fromRgbF(1, 0, 1, 1)},
        {TaskStatus::Active, "detail_task_status_active", QColor::fromRgbF(0, 1, 0, 1)},
        {TaskStatus::Inactive, "detail_task_status_inactive", QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1)},
        {TaskStatus::Undefined, "detail_task_status_undefined", QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1)},
    };
    for (const Case& c : cases) {
        auto preview = Preview("i", "t");
        preview->SetStatus(c.status);
        Row().SetTaskPreviewInfo(preview);
        EXPECT_EQ(preview->StatusString(), Localize(c.key));
        EXPECT_EQ(Row().m_task_StatusLabel->Text(), Localize(c.key));
        // Compared as hex names with eight bits a channel, so a difference in finer precision does
        // not count: 0.5F becomes 80, and the opaque grey ff808080.
        EXPECT_EQ(Row().m_task_StatusLabel->Color().name(QColor::HexArgb), c.color.name(QColor::HexArgb)) << c.key;
    }
}

TEST_F(TaskRowTest, TheRowReportsItsPressesWithItsTaskAndGame)
{
    auto preview = Preview("i", "t");
    const auto game = Entry();
    preview->SetOwnerGameInfo(game);
    Row().SetTaskPreviewInfo(preview);
    Owner owner;
    std::vector<std::string> heard;
    Row().OnTaskDetailPressed.Add(&owner, [&](TaskItemBase& row) { heard.push_back(row.TaskPreviewInfo()->UUID()); });
    // Compares pointers: the row must hand back the very game object that the preview was given,
    // not a copy with the same content.
    Row().OnGameDetailPressed.Add(&owner, [&](const std::shared_ptr<GameDescriptionData>& pressed) {
        heard.push_back(pressed == game ? "atlas" : "other");
    });
    Step();
    Click("Game");
    Click(*Row().m_task_NameLabel);
    // One entry for each click, in click order: pressing the game does not also report the task,
    // nor the other way round.
    EXPECT_EQ(heard, (std::vector<std::string>{"atlas", "i"}));
}

} // namespace
} // namespace orbisk::test
