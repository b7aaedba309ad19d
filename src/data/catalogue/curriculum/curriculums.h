#pragma once

#include "data/catalogue/curriculum/single_curriculum_data.h"
#include "data/catalogue/general/composite_item.h"

namespace orbisk::qel3 {

/// The curriculums of a server: the default one, and a list of others. No lookup gives null.
class ICurriculums : public virtual IDownloadable<ICurriculums>, public virtual ICachable {
public:
    using EntryPtr = std::shared_ptr<SingleCurriculumData>;

    virtual EntryPtr Default() const = 0;
    /// The list, which the default one is not counted in.
    virtual std::vector<EntryPtr> Content() const = 0;

    int Count() const { return static_cast<int>(Content().size()); }
    EntryPtr ActiveCurriculum() const { return Default(); }
    /// The first such entry of the list, or else the default one.
    EntryPtr Item(std::string_view techName) const;
    EntryPtr GetCurriculumByUUID(std::string_view uuid) const;
};

/// Loads the list, and then every active curriculum in it; it fails if one of them does, or if the default one is
/// inactive. Each load makes new entries. The cache operations may run on any thread, and do not make it ready.
class Curriculums : public CompositeItem<ICurriculums>,
                    public virtual ICurriculums,
                    public virtual ICurriculumNode,
                    public VersionedValue {
public:
    Curriculums();

    EntryPtr Default() const override;
    void SetDefault(EntryPtr entry);
    std::vector<EntryPtr> Content() const override;
    void SetContent(std::vector<EntryPtr> content);
    /// Replaces the default entry if `entry` has its technical name, and otherwise the first entry named `techName`.
    void SetItem(std::string_view techName, EntryPtr entry);

    /// While it holds, the progress is that of the default entry alone.
    bool SingleCurriculumMode() const { return Checked(m_singleCurriculumMode); }
    float Progress01() const override;

    std::string NodeName() const override { return ".."; }
    /// The curriculums of the list that have been loaded.
    std::vector<std::shared_ptr<ICurriculumNode>> Children() const override;
    bool IsLeaf() const override { return false; }

    /// Reads nothing once the list has been received.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;

protected:
    void MapFields(const JsonFields& fields) override;
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;

private:
    /// The default entry, and then the list.
    std::vector<EntryPtr> AllEntries() const;
    void TakeSource(std::string source);
    /// Makes the entries that name one curriculum a single object. Needs the lock.
    void ShareRepeatedEntries();

    /// Taken before an entry's own lock, never after it. Recursive, because reading JSON calls back into this object.
    mutable std::recursive_mutex m_mutex;
    EntryPtr m_default;
    std::vector<EntryPtr> m_content;
    std::string m_source;

    bool m_singleCurriculumMode = true;
};

} // namespace orbisk::qel3
