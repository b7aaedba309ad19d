#include "hub/shop/goods/banner_goods_database.h"

#include "core/paging/paginable_container_downloader.h"
#include "data/catalogue/apps/application_manifest.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"

#include <algorithm>

namespace orbisk {

using namespace qel3;

namespace {

/// The goods are most of what the shop holds at a large school: the runtime knows of the catalogue only while it is
/// held.
struct HeldCatalogue {
    std::weak_ptr<BannerGoodsDatabase> held;
};

/// Where the goods of a catalogue let go are freed, a slice a frame, for as long as the runtime is open.
struct GoodsLetGo {
    TaskHost host;
};

/// The index first, which frees no good, then the goods themselves, at most `GOODS_FREED_A_FRAME` of each a frame.
Task FreeInSlices(std::vector<BannerGoodsDatabase::GoodsPtr> goods,
                  std::map<std::string, BannerGoodsDatabase::GoodsPtr, std::less<>> byUuid)
{
    while (!byUuid.empty()) {
        co_await NextFrame();
        auto end = byUuid.begin();
        std::advance(end, std::min(byUuid.size(), BannerGoodsDatabase::GOODS_FREED_A_FRAME));
        byUuid.erase(byUuid.begin(), end);
    }
    while (!goods.empty()) {
        co_await NextFrame();
        goods.resize(goods.size() - std::min(goods.size(), BannerGoodsDatabase::GOODS_FREED_A_FRAME));
    }
}

} // namespace

BannerGoodsDatabase::~BannerGoodsDatabase()
{
    // The page that held the catalogue is let go in one turn: freeing a large school's goods with it held the screen
    // for a few frames.
    if (m_goods.size() <= GOODS_FREED_A_FRAME || !Runtime::IsOpen() || Runtime::IsClosing() ||
        !MainLoop::Instance().IsMainThread())
        return;
    Runtime::Get<GoodsLetGo>().host.Start(FreeInSlices(std::move(m_goods), std::move(m_goodsByUUID)));
}

std::shared_ptr<BannerGoodsDatabase> BannerGoodsDatabase::Instance()
{
    std::weak_ptr<BannerGoodsDatabase>& slot = Runtime::Get<HeldCatalogue>().held;
    if (auto held = slot.lock())
        return held;
    auto made = Make<BannerGoodsDatabase>();
    slot = made;
    return made;
}

BannerGoodsDatabase::GoodsPtr BannerGoodsDatabase::operator[](const std::string& uuid) const
{
    const auto found = m_goodsByUUID.find(uuid);
    return found == m_goodsByUUID.end() ? nullptr : found->second;
}

void BannerGoodsDatabase::Add(const GoodsPtr& goods)
{
    if (goods && m_goodsByUUID.try_emplace(goods->UUID(), goods).second)
        m_goods.push_back(goods);
}

void BannerGoodsDatabase::Remove(const GoodsPtr& goods)
{
    if (!goods || m_goodsByUUID.erase(goods->UUID()) == 0)
        return;
    std::erase_if(m_goods, [&](const GoodsPtr& held) { return held->UUID() == goods->UUID(); });
}

void BannerGoodsDatabase::Load()
{
    if (!IsReady())
        DataItem::Load();
}

void BannerGoodsDatabase::DoLoad()
{
    m_goods.clear();
    m_goodsByUUID.clear();
    LoadGoods();
}

void BannerGoodsDatabase::LoadGoods()
{
    if (m_download) {
        m_download->OnContainerLoaded.Remove(this, &BannerGoodsDatabase::DoOnGoodsArrived);
        m_download->Abort();
    }
    m_download = Make<PaginableContainerDownloader<GoodsPayload>>(
        PaginableFilter(ContainerType::Goods)
            .Equals({"owner", "username"}, ApplicationManifest::TechName())
            .GreaterThan({"payload", "value", "price", "value"}, 0),
        true, false);
    m_download->OnContainerLoaded.Add(this, &BannerGoodsDatabase::DoOnGoodsArrived);
    m_download->Load({this, &BannerGoodsDatabase::DoOnDownloaded}, {this, &BannerGoodsDatabase::DoOnDownloadFailed});
}

void BannerGoodsDatabase::DoOnGoodsArrived(const GoodsPtr& goods)
{
    Add(goods);
    SetProgress01(m_download->Progress01());
    // A page's goods arrive together; the news goes out once they are all in.
    if (!std::exchange(m_isAddedPending, true))
        MainLoop::Instance().Post({this, &BannerGoodsDatabase::RaiseGoodsAdded});
}

void BannerGoodsDatabase::RaiseGoodsAdded()
{
    m_isAddedPending = false;
    // The last page ends the load in the same turn, and the loaded event tells of it.
    if (IsLoading())
        OnGoodsAdded.Raise();
}

void BannerGoodsDatabase::DoOnDownloaded()
{
    for (const GoodsPtr& goods : m_download->DeserializedContainers())
        Add(goods);
    // The search would hold every good a second time.
    m_download->OnContainerLoaded.Remove(this, &BannerGoodsDatabase::DoOnGoodsArrived);
    m_download.reset();
    SetIsReady(true);
}

void BannerGoodsDatabase::DoOnDownloadFailed()
{
    SetIsReady(false);
}

} // namespace orbisk
