#pragma once

#include "core/filters/filterable.h"
#include "platform/runtime/event.h"
#include "scene/objects/component.h"
#include "ui/cards/clicked_wrapper.h"

#include <QImage>

#include <memory>
#include <optional>

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
class IconData;
class LocalizedString;
class StudySubjectPayload;
} // namespace qel3

class Label;
class Texture;

/// The view model of one catalogue entry, for its cell, its details and the game badge of a task.
/// Its icon arrives later when the entry has not fetched it yet. Main thread only.
class TemplateGamePreview : public qel3::IFilterable, public virtual Owner {
public:
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;

    /// Takes the entry's icon, and starts its download when the entry lacks it; with `fetchIcon` false, leaves both to
    /// `FetchIcon` or `TakeIconIfThere` when the icon is to be shown.
    static std::shared_ptr<TemplateGamePreview> Make(GamePtr entry, bool fetchIcon = true);
    ~TemplateGamePreview() override;
    TemplateGamePreview(const TemplateGamePreview&) = delete;
    TemplateGamePreview& operator=(const TemplateGamePreview&) = delete;

    /// Starts the icon's download when the entry lacks it and the server can be reached; a download under way is
    /// joined, and nothing is asked for twice. An icon that is there is decoded off the main thread, and
    /// `OnIconLoadComplete` tells when it can be shown.
    void FetchIcon();
    /// The same for an icon that the entry has, without a download.
    void TakeIconIfThere();

    Event<TemplateGamePreview&> OnIconLoadComplete;
    Event<TemplateGamePreview&> OnIconLoadingFailed;

    const GamePtr& GameInfo() const { return m_game; }
    const qel3::LocalizedString& GameName() const;
    const qel3::LocalizedString& Description() const;
    std::string URL() const;
    /// Null until the icon is there. The cells show it.
    const std::optional<QImage>& IconSD() const { return m_iconSD; }
    /// The larger sizes, the pictures of the runtime texture cache for their bytes, decoded when first asked for rather
    /// than with every cell; null until the icon is there, and for a size that the entry does not have.
    std::optional<QImage> IconHD() const;
    std::optional<QImage> IconXHD() const;
    void ClearInfo() { m_iconSD.reset(); }
    /// A cell or a details page begins or ends showing the preview. Once none shows it, it lets go of its decoded icon:
    /// the picture cache keeps those shown lately, and the preview asks it again when it is shown next. Held by the
    /// previews, a catalogue scrolled through, or a page let go, would keep every icon that it ever showed decoded.
    void AddView() { ++m_views; }
    void RemoveView();

    /// Passes every condition but `Custom1`: a subject that the entry teaches, directly or in one of its children,
    /// while the period filter admits it.
    bool Check(const qel3::ComplexCondition& condition) const override;
    bool CheckCustom(int number, const qel3::ConditionItemInfo& item) const override;

private:
    explicit TemplateGamePreview(GamePtr entry) : m_game(std::move(entry)) {}
    void IconLoadComplete();
    void IconLoadingFailed();
    /// The end of a load that somebody else started, heard once: the set may let go of its pictures and load again for
    /// another reader, and this preview has its icon by then.
    void JoinedLoadEnded(qel3::IconData& icon);
    void JoinedLoadFailed(qel3::IconData& icon);
    void StopHearingJoinedLoad();

    GamePtr m_game;
    std::optional<QImage> m_iconSD;
    bool m_isIconAwaited = false;
    int m_views = 0;
};

/// Same key for two previews of one technical name.
struct GamePreviewComparer {
    bool Equals(const TemplateGamePreview& x, const TemplateGamePreview& y) const;
    std::size_t GetHashCode(const TemplateGamePreview& preview) const;
};

/// The small icon and name with which a task card shows its game; a press on it is reported.
class AbstractGamePreview : public Component {
    Q_OBJECT

public:
    virtual void AddOnIconClicked(const Clicked& handler) = 0;
    virtual void RemoveOnIconClicked(const Clicked& handler) = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetIcon(const QImage& icon) = 0;
};

class GamePreviewComponent : public AbstractGamePreview {
    Q_OBJECT
    QML_ELEMENT

public:
    void AddOnIconClicked(const Clicked& handler) override { m_iconClicked->Add(handler); }
    void RemoveOnIconClicked(const Clicked& handler) override { m_iconClicked->Remove(handler); }
    void SetName(const std::string& name) override;
    void SetIcon(const QImage& icon) override;
    Q_INVOKABLE void DoClick();

    AUTHORED_REF(Texture, icon)
    AUTHORED_REF(Label, labelName)

private:
    void OnCreate() override;

    std::unique_ptr<SafeClickedWrapper> m_iconClicked;
};

} // namespace orbisk
