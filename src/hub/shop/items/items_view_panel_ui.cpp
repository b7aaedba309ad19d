#include "hub/shop/items/items_view_panel_ui.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "core/files/remote_file_data.h"
#include "core/paging/paginable_downloader.h"
#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/values/qel_string_pair.h"
#include "data/catalogue/items/items.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shop/items/item_user_data.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/settings.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {

using namespace qel3;

namespace {

constexpr char SUBJECT_KEY[] = "payload__value__userdata__item_exp_conditions_data__regex";

/// Where the pupil left the list, as the page hid last.
struct ItemsPlace {
    bool isKept = false;
    int subjectId = 0;
    qreal offset = 0;
};

/// The pupil's experience in a subject; 0 while it is unknown.
int ExperienceIn(int subject)
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto experience = publicData ? publicData->Experience() : nullptr;
    return experience && experience->IsReady() ? experience->Item(subject) : 0;
}

/// One of the pupil's subjects; none while the curriculum has not loaded, and a condition on an unknown subject then
/// changes nothing.
std::shared_ptr<StudySubjectPayload> PupilsSubject(int id)
{
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    try {
        return pupil ? pupil->FindStudySubject(id) : nullptr;
    } catch (const InvalidOperationError&) {
        return nullptr;
    }
}

} // namespace

// A row

void ItemViewItemBase::Initialize(const std::shared_ptr<GoodsContainer>& container, int id)
{
    Id = id;
    Object().SetName("Item " + std::to_string(id));
    UpdateInfo(container);
}

void ItemViewItemBase::UpdateInfo(const std::shared_ptr<GoodsContainer>& container)
{
    const bool has = container != nullptr;
    for (SceneObject* part : std::initializer_list<SceneObject*>{itemNameLabel.get(), itemDescriptionLabel.get(),
                                                                 itemStatusLabel.get(), itemTexture.get()})
        SetActive(part, has);
    if (!has) {
        // The item it held for less than a frame was only passed: its picture is not fetched for an empty row.
        m_picture_routine.Stop();
        SetActive(itemExpMainObject.get(), false);
        SetActive(itemGetButton.get(), false);
        SetActive(previewDummyObj.get(), true);
        return;
    }
    m_item_container = container;
    UpdateInfoForCurrentContainer();
}

void ItemViewItemBase::UpdateInfoForCurrentContainer()
{
    if (!m_item_container)
        return;
    m_itemUUID = m_item_container->UUID();
    const GoodsPayload& payload = *m_item_container->Payload();
    const auto description = payload.Description();
    const std::string language = CurrentHubLanguage();
    itemNameLabel->SetText(description ? description->Name()[language] : m_item_container->Name());
    itemDescriptionLabel->SetText(description ? description->Description()[language] : "");
    ShowPicture();

    const ItemUserData data(payload);
    itemStatusLabel->SetTextKey(data.IsOwned ? "item_status_owned" : "item_status_not_owned");
    itemStatusLabel->SetColor(data.IsOwned ? ownedColor : notOwnedColor);
    UpdateXPConditionInfo(data);
}

void ItemViewItemBase::UpdateXPConditionInfo(const ItemUserData& data)
{
    // The last condition whose subject is known decides: the server checks them all anyway.
    const ItemUserData::ItemConditionData* shown = nullptr;
    std::shared_ptr<StudySubjectPayload> subject;
    for (const auto& condition : data.ConditionsData) {
        if (auto found = PupilsSubject(condition.Subject)) {
            shown = &condition;
            subject = std::move(found);
        }
    }
    // Each fill starts clean, so that a row reused for an item without conditions shows no Get of the last one. The
    // needs show once a condition's subject is known, rather than as an empty line. Each part is set once: a row is
    // refilled on every frame of a fast scroll, and each change of a part walks its subtree.
    bool needs = false;
    bool get = false;
    itemDisciplineLabel->SetText(subject ? subject->Name()[CurrentHubLanguage()] : "");
    if (subject) {
        const HubFacts* facts = HubFacts::Current();
        const auto atlas = facts ? facts->GetIconAtlas() : nullptr;
        itemDisciplineSprite->SetAtlas(atlas);
        itemDisciplineSprite->SetSpriteName(atlas ? subject->IconName() : "star");
        itemExpCountLabel->SetText(std::to_string(shown->Xp));
        if (const ColorManager* colours = ColorManager::Instance()) {
            const auto parents = subject->Parents();
            itemDisciplineSprite->SetColor(
                parents.empty() ? colours->GetColorItemByID(subject->Id()).main_icon_2_color.Color()
                                : colours->GetColorItemByID(parents.front()->Id()).sub_icon_2_color.Color());
        }
        if (!data.IsOwned) {
            get = ExperienceIn(shown->Subject) >= shown->Xp;
            needs = !get;
        }
    }
    SetActive(itemExpMainObject.get(), needs);
    SetActive(itemGetButton.get(), get);
}

std::shared_ptr<RemoteFileData> ItemViewItemBase::PictureOfItem() const
{
    const auto description = m_item_container ? m_item_container->Payload()->Description() : nullptr;
    return description ? description->Texture() : nullptr;
}

void ItemViewItemBase::ShowPicture()
{
    const auto picture = PictureOfItem();
    // Refilled with the item that it shows, as when the owned items come again, the row keeps its picture.
    if (picture && picture == m_picture_shown.lock()) {
        SetActive(previewDummyObj.get(), !itemTexture->HasImage());
        return;
    }
    m_picture_shown.reset();
    m_picture_routine.Stop();
    itemTexture->SetImage({});
    SetActive(previewDummyObj.get(), true);
    if (!picture)
        return;
    // A fast scroll hands each row a new item on every frame: the pictures of items that are only flown past are
    // neither fetched nor decoded, nor sent to the screen.
    m_picture_routine = StartTask(ShowPictureOnNextFrame());
}

Task ItemViewItemBase::ShowPictureOnNextFrame()
{
    co_await NextFrame();
    const auto picture = PictureOfItem();
    if (!picture)
        co_return;
    if (picture->IsReady()) {
        DoOnPictureLoaded();
        co_return;
    }
    // The picture may already be on its way for another row. Whichever picture comes, the row shows its own item's,
    // so a row handed on to another item in the meantime keeps that one.
    picture->OnLoaded.AddUnique(this, &ItemViewItemBase::DoOnPictureLoaded);
    if (!picture->IsLoading())
        picture->Load();
}

void ItemViewItemBase::DoOnPictureLoaded()
{
    const auto picture = PictureOfItem();
    if (!picture || !picture->IsReady())
        return;
    picture->OnLoaded.Remove(this, &ItemViewItemBase::DoOnPictureLoaded);
    if (picture == m_picture_shown.lock())
        return;
    if (const auto image = RemoteFileExtensionsKiln::ConvertToTexture2D(*picture)) {
        if (!m_picture) {
            m_picture = std::make_unique<ShownPicture>(*itemTexture);
            // The placeholder goes once the picture is decoded and drawn, so that the row never shows a bare box.
            connect(itemTexture.get(), &Texture::imageChanged, this,
                    [this] { SetActive(previewDummyObj.get(), !itemTexture->HasImage()); });
        }
        m_picture->Show(image->bytes);
        m_picture_shown = picture;
    }
}

void ItemViewItemBase::DoGetItem()
{
    LogInfo(AtNow("ItemViewItemBase DoGetItem"));
    if (m_itemUUID.empty())
        return;
    if (ItemsViewPanelUI* page = ItemsViewPanelUI::Instance())
        page->ExpectGet(m_itemUUID);
    EventsSender::Instance().Send(EventsDatabase::GetGeneralBuy(m_itemUUID, 1));
}

void ItemViewInfinityList::UpdateVisibleData()
{
    LogInfo(AtNow("ItemViewInfinityList UpdateVisibleData"));
    for (int i = 0; i < PoolSize(); ++i) {
        if (ItemViewItemBase* row = RowAt(i); row && row->Container())
            row->UpdateInfoForCurrentContainer();
    }
}

// The page

void ItemsViewPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    SetInstance(this);
}

void ItemsViewPanelUI::Start()
{
    HUDAnimationPanel::Start();
    UpdateLabelForContentTypeOmniSelector();
    OnShowStart.Add(this, &ItemsViewPanelUI::UpdateLabelForContentTypeOmniSelector);
    OnHideStart.Add(this, &ItemsViewPanelUI::KeepPlace);
    if (IReportCardChoice* reportCard = IReportCardChoice::Current())
        reportCard->OnSubjectSelectionReset.Add(this, &ItemsViewPanelUI::DoOnSubjectSelectionReset);
    // Scrolling down raises the top event, up the bottom one; both can bring a page into reach.
    infinity_scroll_list->OnBottomReplaceItem().Add(this, &ItemsViewPanelUI::DoReplaceItem);
    infinity_scroll_list->OnTopReplaceItem().Add(this, &ItemsViewPanelUI::DoReplaceItem);
    // The server grants a Get with its purchase verdict; only a reload of the owned items shows it in the rows.
    ReceiverBehaviour::Instance().OnReceived.AddUnique(this, &ItemsViewPanelUI::DoOnMessage);
}

void ItemsViewPanelUI::DoOnMessage(const MessageReceivedArgs& received)
{
    if (!received.Is<ScriptMessage>() ||
        received.GetMessage<ScriptMessage>()->Key() != Constants::ZMQ_SCRIPT_MSG_KEY_BOUGHT)
        return;
    const auto verdict = received.GetMessage<ScriptMessage>()->GetValue<Bought>();
    if (m_pending_gets.erase(verdict.UUID()) == 0 || !verdict.IsSuccess())
        return;
    LogInfo(AtNow("ItemsViewPanelUI an item was got"));
    ProfileHelper::TryReloadOwnItems();
}

void ItemsViewPanelUI::KeepPlace()
{
    const ScrollView* scroll = infinity_scroll_list->_scrollView.get();
    Runtime::Get<ItemsPlace>() = {
        .isKept = true, .subjectId = m_last_subject_id, .offset = scroll ? scroll->Offset() : 0};
}

void ItemsViewPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    if (const auto privateData = PlayerProfile::Instance().PrivateData(); privateData && privateData->OwnItems())
        privateData->OwnItems()->OnLoaded.AddUnique(this, &ItemsViewPanelUI::LoadingOwnItemsSuccess);
    // The rows tell what the pupil owns once the owned items are there; this starts their load if nobody has.
    ProfileHelper::EnsureOwnItemsReady();
    // An owned item counts only with its catalogue entry, which nothing else in the hub loads.
    if (const auto general = PlayerProfile::Instance().GeneralData()) {
        if (const auto catalogue = general->Items(); catalogue && !catalogue->IsReady()) {
            catalogue->OnLoaded.AddUnique(this, &ItemsViewPanelUI::LoadingOwnItemsSuccess);
            if (!catalogue->IsLoading())
                catalogue->Load();
        }
    }
    // The rows look their subjects up by id. The index of them is made in a turn of its own, rather than in the one
    // that shows the first page.
    MainLoop::Instance().Post({this, [] { PupilsSubject(0); }});
    SetLoadingIndicatorOn(true);
    UpdateInfo();
}

void ItemsViewPanelUI::UpdateInfo()
{
    const IReportCardChoice* choice = IReportCardChoice::Current();
    const int id = choice ? choice->GetCurrentSelectedSubjectId() : 0;
    if (!m_all_items_paginator || id != m_last_subject_id) {
        CreatePaginatorBySubject(id);
        m_last_subject_id = id;
    }
    LoadPageByIndex(1);
}

void ItemsViewPanelUI::CreatePaginatorBySubject(int subjectId)
{
    LogInfo(fmt::format("ItemsViewPanelUI CreatePaginatorBySubject subject_id = {}", subjectId));
    if (m_all_items_paginator)
        m_all_items_paginator->Clear();
    else
        m_all_items_paginator = Make<PaginableDownloader<GoodsContainer>>();
    infinity_scroll_list->ClearData();
    m_loaded_page_list.clear();

    const HubFacts* facts = HubFacts::Current();
    // Without the hub, the profile tells the school's currencies just as well.
    const bool dmd = facts ? facts->IsDMDexist() : ProfileHelper::IsCurrencyPresent(CurrencyInfo::DMD());
    const bool sch = facts ? facts->IsSCHexist() : ProfileHelper::IsCurrencyPresent(CurrencyInfo::SCH());
    const std::string currency = dmd ? "DMD" : sch ? "SCH" : "";
    std::vector<QELStringPair> pairs{{"owner__username", Settings::Instance().Get("hub.island_tech_name", "mg_hemlor")},
                                     PayloadTypeField(ContainerType::Goods),
                                     {"perm", "PUBLIC"},
                                     {"payload__value__price__currency", currency}};
    const IReportCardChoice* choice = IReportCardChoice::Current();
    if (const auto subject = choice ? choice->SelectedSubject() : nullptr)
        pairs.push_back({SUBJECT_KEY, GetValueParameterBySubject(subject)});
    m_all_items_paginator->Reinit(page_size, 0, std::move(pairs));
}

std::string ItemsViewPanelUI::GetValueParameterBySubject(const std::shared_ptr<StudySubjectPayload>& subject)
{
    // The quote goes as text: the request encodes it, and the server decodes it before matching.
    std::string ids;
    if (subject && subject->Id() > 0) {
        ids = std::to_string(subject->Id());
    } else if (subject && subject->Id() < 0) {
        if (const IReportCardChoice* choice = IReportCardChoice::Current()) {
            IReportCardChoice::QueryPairs children;
            choice->ChangeParametrBySubject(subject, children, "subject");
            for (const QELStringPair& child : children)
                ids += (ids.empty() ? "" : "|") + child.Value;
        }
    }
    return "subject\":(" + ids + "),";
}

void ItemsViewPanelUI::LoadPageByIndex(int page)
{
    if (m_loaded_page_list.contains(page))
        return;
    if (m_all_items_paginator->IsPageLoaded(page))
        return ShowLoadedPage(page);
    LogInfo(fmt::format("ItemsViewPanelUI LoadPageByIndex page = {}", page));
    m_loaded_page_list.insert(page);
    const auto paginator = m_all_items_paginator;
    // The page is shown in a turn of its own, after the one that read the answer: together they held the frames up
    // for several.
    m_all_items_paginator->LoadPage(page,
                                    {this,
                                     [this, page, paginator] {
                                         MainLoop::Instance().Post({this, [this, page, paginator] {
                                                                        if (paginator == m_all_items_paginator)
                                                                            NewPageLoaded(page);
                                                                    }});
                                     }},
                                    {this, [this, page, paginator] {
                                         if (paginator == m_all_items_paginator)
                                             NewPageFailed(page);
                                     }});
}

void ItemsViewPanelUI::NewPageLoaded(int page)
{
    LogInfo(fmt::format("ItemsViewPanelUI NewLessonsPageLoaded page = {}", page));
    m_loaded_page_list.erase(page);
    if (!m_all_items_paginator->IsPageLoaded(page))
        return SetLoadingIndicatorOn(false);
    if (page == 1)
        infinity_scroll_list->AddByCount(m_all_items_paginator->ItemsCount());
    ShowLoadedPage(page);
    ScrollView* scroll = infinity_scroll_list->_scrollView.get();
    if (page != 1 || !scroll)
        return;
    scroll->UpdatePosition();
    if (const ItemsPlace& left = Runtime::Get<ItemsPlace>();
        std::exchange(m_isFirstList, false) && left.isKept && left.subjectId == m_last_subject_id)
        scroll->SetOffset(left.offset);
}

void ItemsViewPanelUI::NewPageFailed(int page)
{
    LogInfo(fmt::format("ItemsViewPanelUI NewLessonsPageFailed page = {}", page));
    // Free for another try, and nothing spins for ever.
    m_loaded_page_list.erase(page);
    SetLoadingIndicatorOn(false);
}

void ItemsViewPanelUI::ShowLoadedPage(int page)
{
    LogInfo(fmt::format("ItemsViewPanelUI UpdateDataInfoByLoadedPageByPageNumber page_number = {}", page));
    if (!m_all_items_paginator->IsPageLoaded(page)) {
        LogError(fmt::format(
            "ItemsViewPanelUI UpdateDataInfoByLoadedPageByPageNumber 1 error not loaded -> page_number = {}", page));
        return;
    }
    if (!m_all_items_paginator->MoveTo(page)) {
        LogError(fmt::format(
            "ItemsViewPanelUI UpdateDataInfoByLoadedPageByPageNumber 3 error not loaded -> page_number = {}", page));
        return;
    }
    const auto current = m_all_items_paginator->CurrentPage();
    std::vector<std::shared_ptr<GoodsContainer>> goods = current ? current->ToList() : decltype(goods)();
    SetActive(empty_list_obj.get(), page == 1 && goods.empty());
    struct Keyed {
        bool owned;
        bool hasConditions;
        int xp;
        std::shared_ptr<GoodsContainer> good;
    };
    std::vector<Keyed> keyed;
    for (auto& good : goods) {
        const ItemUserData data(*good->Payload());
        keyed.push_back({data.IsOwned, !data.ConditionsData.empty(), data.TotalXpRequirement(), good});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        return std::tie(a.owned, a.hasConditions, a.xp) < std::tie(b.owned, b.hasConditions, b.xp);
    });
    for (std::size_t k = 0; k < keyed.size(); ++k)
        infinity_scroll_list->UpdateDataByIndex(keyed[k].good, page_size * (page - 1) + static_cast<int>(k));
    if (ReportCardPanelUI* reportCard = ReportCardPanelUI::Instance())
        reportCard->SetIgnorCheckingExistSubjectInCurrentPeriod(false);
    SetLoadingIndicatorOn(false);
}

void ItemsViewPanelUI::DoReplaceItem(int, int)
{
    for (const int index : {infinity_scroll_list->min_data_index(), infinity_scroll_list->max_data_index()}) {
        const int page = index / page_size + 1;
        if (!infinity_scroll_list->IsUpdatedByIndex(index) && index < infinity_scroll_list->SlotCount())
            LoadPageByIndex(page);
    }
}

void ItemsViewPanelUI::LoadingOwnItemsSuccess()
{
    LogInfo(AtNow("ItemsViewPanelUI LoadingOwnItemsSuccess"));
    infinity_scroll_list->UpdateVisibleData();
}

void ItemsViewPanelUI::SetLoadingIndicatorOn(bool on)
{
    SetActive(loading_indicator_object.get(), on);
}

void ItemsViewPanelUI::DoOnSubjectSelectionReset()
{
    LogInfo(AtNow("ItemsViewPanelUI DoOnSubjectSelectionReset"));
    UpdateInfo();
}

void ItemsViewPanelUI::UpdateLabelForContentTypeOmniSelector()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    if (content_type_main_label && filters)
        content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
}

void ItemsViewPanelUI::DoContentTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
        filters && content_type_main_widget)
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, &ItemsViewPanelUI::OnContentTypeItemSelected});
}

void ItemsViewPanelUI::OnContentTypeItemSelected(SelectorItem&)
{
    UpdateLabelForContentTypeOmniSelector();
}

} // namespace orbisk
