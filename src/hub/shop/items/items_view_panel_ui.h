#pragma once

#include "data/economy/shop/purchaser.h"
#include "hub/shop/lists/recycled_list.h"
#include "ui/cards/shown_picture.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <memory>
#include <set>

namespace orbisk {

class Label;
class SelectorItem;
struct ItemUserData;
class Sprite;
class Texture;

namespace qel3 {
template <class T>
class PaginableDownloader;
class RemoteFileData;
class StudySubjectPayload;
class MessageReceivedArgs;
} // namespace qel3

using GoodsContainer = qel3::GoodsContainer;

/// One avatar item: its picture, name and description, whether the pupil has it, and the experience it asks for.
/// A reply for an earlier item is dropped, and every fill starts from a clean row.
class ItemViewItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, itemNameLabel)
    AUTHORED_REF(Label, itemDescriptionLabel)
    AUTHORED_REF(Label, itemStatusLabel)
    AUTHORED_REF(Label, itemDisciplineLabel)
    AUTHORED_REF(Sprite, itemDisciplineSprite)
    AUTHORED_REF(Label, itemExpCountLabel)
    AUTHORED_REF(SceneObject, itemExpMainObject)
    AUTHORED_REF(SceneObject, itemGetButton)
    AUTHORED_REF(Texture, itemTexture)
    AUTHORED_REF(SceneObject, previewDummyObj)
    AUTHORED(QColor, ownedColor)
    AUTHORED(QColor, notOwnedColor)

    int Id = 0;
    const std::shared_ptr<GoodsContainer>& Container() const { return m_item_container; }

    void Initialize(const std::shared_ptr<GoodsContainer>& container, int id);
    void UpdateInfo(const std::shared_ptr<GoodsContainer>& container);
    void UpdateInfoForCurrentContainer();
    Q_INVOKABLE void DoGetItem();

private:
    std::shared_ptr<qel3::RemoteFileData> PictureOfItem() const;
    void ShowPicture();
    Task ShowPictureOnNextFrame();
    void DoOnPictureLoaded();
    void UpdateXPConditionInfo(const ItemUserData& data);

    std::shared_ptr<GoodsContainer> m_item_container;
    std::string m_itemUUID;
    /// At the size the row shows it.
    std::unique_ptr<ShownPicture> m_picture;
    /// The picture that the texture was last given, if the row still shows it.
    std::weak_ptr<qel3::RemoteFileData> m_picture_shown;
    TaskHandle m_picture_routine;
};

class ItemViewInfinityList : public RecycledListOf<GoodsContainer, ItemViewItemBase> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Every row refreshes from the entry that it holds.
    void UpdateVisibleData();
};

/// The avatar items of the island game beside the report card, for the subject picked there, in pages of 2000. The
/// page is let go like the others; where its list was left, for which subject, outlives it.
class ItemsViewPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int page_size = 2000;

    SCENE_INSTANCE(ItemsViewPanelUI)

    AUTHORED_REF(SceneObject, empty_list_obj)
    AUTHORED_REF(ItemViewInfinityList, infinity_scroll_list)
    AUTHORED_REF(QQuickItem, content_type_main_widget)
    AUTHORED_REF(Label, content_type_main_label)
    AUTHORED_REF(SceneObject, loading_indicator_object)

    using HUDAnimationPanel::Show;
    void Show(float time) override;
    void UpdateInfo();
    void SetLoadingIndicatorOn(bool on);
    /// The pattern that finds an item with a condition on the subject, or on one of a group's actual children.
    static std::string GetValueParameterBySubject(const std::shared_ptr<qel3::StudySubjectPayload>& subject);
    void LoadPageByIndex(int page);

    bool IsPageUnderWay(int page) const { return m_loaded_page_list.contains(page); }
    /// A Get was sent for this good: its verdict brings the owned items back.
    void ExpectGet(const std::string& goodUuid) { m_pending_gets.insert(goodUuid); }

    /// Opens the choice of content beside the report card; a choice switches the page.
    Q_INVOKABLE void DoContentTypeOmniSelectorShow();

protected:
    void OnCreate() override;
    void Start() override;

private:
    void CreatePaginatorBySubject(int subjectId);
    void NewPageLoaded(int page);
    void NewPageFailed(int page);
    void ShowLoadedPage(int page);
    void DoReplaceItem(int newIndex, int oldIndex);
    void LoadingOwnItemsSuccess();
    void DoOnMessage(const qel3::MessageReceivedArgs& received);
    void UpdateLabelForContentTypeOmniSelector();
    void OnContentTypeItemSelected(SelectorItem& item);
    void DoOnSubjectSelectionReset();
    void KeepPlace();

    std::shared_ptr<qel3::PaginableDownloader<GoodsContainer>> m_all_items_paginator;
    int m_last_subject_id = 0;
    /// Until the first page is listed: a page built again after it was let go goes back to where the list was left.
    bool m_isFirstList = true;
    std::set<int> m_loaded_page_list;
    /// The goods that a Get was sent for and whose verdict has not come yet.
    std::set<std::string> m_pending_gets;
};

} // namespace orbisk
