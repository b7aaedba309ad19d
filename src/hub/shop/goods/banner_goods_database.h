#pragma once

#include "core/loading/data_item.h"
#include "data/economy/shop/purchaser.h"

#include <map>

namespace orbisk::qel3 {
template <class PAYLOAD>
class PaginableContainerDownloader;
}

namespace orbisk {

/// The goods that this application sells, read from the server once for as long as somebody holds the catalogue: the
/// shop's page while it is built. Let go with the page, its goods go too, and the next page reads them anew. Main
/// thread only.
///
/// A ready catalogue ignores `Load`; a failed one loads anew at the next `Load`. A good is known by its uuid and held
/// once, in the order in which it arrived.
class BannerGoodsDatabase : public qel3::DataItem<BannerGoodsDatabase> {
public:
    using GoodsPtr = qel3::Purchaser::GoodsPtr;
    /// A catalogue let go on the main thread leaves its goods to be freed over the frames that follow, this many a
    /// frame.
    static constexpr std::size_t GOODS_FREED_A_FRAME = 500;

    ~BannerGoodsDatabase() override;

    /// The catalogue that is held, or a new one that nobody holds yet. One of the runtime scope at a time.
    static std::shared_ptr<BannerGoodsDatabase> Instance();

    /// A copy, in arrival order.
    std::vector<GoodsPtr> Goods() const { return m_goods; }
    /// Those that arrived after the first `first`.
    std::vector<GoodsPtr> GoodsFrom(std::size_t first) const
    {
        return {m_goods.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_goods.size())), m_goods.end()};
    }
    std::size_t Count() const { return m_goods.size(); }
    /// Null for an unknown uuid.
    GoodsPtr operator[](const std::string& uuid) const;

    /// Ignored for a uuid that is known.
    void Add(const GoodsPtr& goods);
    void Remove(const GoodsPtr& goods);

    /// While a load runs, after it added goods: once for each page of the server's answer, not for each good.
    Event<> OnGoodsAdded;

    using DataItem::Load;
    void Load() override;

protected:
    void DoLoad() override;

private:
    void LoadGoods();
    void DoOnGoodsArrived(const GoodsPtr& goods);
    void DoOnDownloaded();
    void DoOnDownloadFailed();
    void RaiseGoodsAdded();

    std::vector<GoodsPtr> m_goods;
    std::map<std::string, GoodsPtr, std::less<>> m_goodsByUUID;
    std::shared_ptr<qel3::PaginableContainerDownloader<qel3::GoodsPayload>> m_download;
    bool m_isAddedPending = false;
};

} // namespace orbisk
