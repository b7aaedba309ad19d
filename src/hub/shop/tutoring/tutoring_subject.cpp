/*
 * Looks a subject up in the general data and paints it on whichever of the two widgets the caller
 * passes; the result tells only whether the subject was found, not whether its icon or name could
 * be drawn.
 */
#include "hub/shop/tutoring/tutoring_subject.h"

#include "data/catalogue/general/study_subjects.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/themes/color_manager.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"

namespace orbisk {
namespace {

// Every tutoring row wears the tutoring theme, whatever its subject.
constexpr int TUTORING_THEME_ID = 777;

} // namespace

bool ShowTutoringSubject(int subjectId, Sprite* sprite, Label* name)
{
    const auto subjects = qel3::ReadyStudySubjects();
    const auto subject = subjects && subjects->Contains(subjectId) ? subjects->Item(subjectId)->Payload() : nullptr;
    const HubFacts* hub = HubFacts::Current();
    // The name needs the hub as well, for its language. Without either the label is blanked, so a
    // reused row keeps no earlier name.
    if (name)
        name->SetText(subject && hub ? subject->Name()[hub->GetLanguage()] : "");
    if (!sprite)
        return subject != nullptr;
    sprite->SetActive(subject != nullptr);
    if (!subject)
        return false;
    if (const auto atlas = hub ? hub->GetIconAtlas() : nullptr) {
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(subject->IconName());
        if (const ColorManager* colours = ColorManager::Instance())
            sprite->SetColor(colours->GetColorItemByID(TUTORING_THEME_ID).sub_icon_2_color.Color());
    }
    return true;
}

} // namespace orbisk
