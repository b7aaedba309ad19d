/*
 * Asks the server for the bundles built later than those in the package, gathers the answer page
 * by page and stores the complete list on disk. LoadUpdatedBundlesList sends the first query, and
 * BundleContainersLoaded takes each page and requests the next until there is none. EndQuery
 * closes each attempt, whether it succeeded or not. Tasks that need the list follow
 * BundlesListLoaded and BundlesLoadedFailed, so an attempt has to end with one of them set.
 */
#include "assets/provider/bundled_assets_loader.h"

#include "assets/provider/assets_provider.h"
#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace orbisk {
namespace {

namespace Constants = qel3::Constants;

std::string PackagedBundlesFolderName()
{
    const AssetsProvider* provider = AssetsProvider::Instance();
    // Without a provider this falls back to the same folder as the provider's own default.
    return provider ? provider->BundlesResourcesFolderName() : "bundles_storage/bundles";
}

/// Reads an integer as the invariant culture writes it: white space around, a sign, and digit grouping.
std::optional<long long> ReadBuildTime(std::string_view text)
{
    // For example, " +1,700 " becomes "+1,700", then "+1700", and is parsed as "1700".
    std::string digits = Replace(Trim(text), ",", "");
    if (digits.starts_with('+'))
        digits.erase(0, 1);
    return TryParseNumber<long long>(digits);
}

} // namespace

std::filesystem::path BundledAssetsLoader::BundlesListFile()
{
    // The constant's first character is dropped because joining a path that begins with a slash
    // would replace the data folder instead of extending it.
    return AppPaths::Instance().Data() / std::string_view(BUNDLES_LIST_FILE).substr(1);
}

// The result is the lower bound of the server query. An absent or unreadable file gives -1, so
// that bundles with a build time of 0 or more all count as newer.
long long BundledAssetsLoader::GetAssetBundlesBuildTime() const
{
    const auto file =
        AppPaths::Instance().Content() / PackagedBundlesFolderName() / std::string_view(BUILD_TIME_FILE).substr(1);
    const auto text = TryReadFile(file);
    if (!text)
        return -1;
    if (const auto time = ReadBuildTime(*text))
        return *time;
    LogError("The build time of the packaged bundles cannot be read: " + file.string());
    return -1;
}

// Limits the query to the bundle groups in use. One prefix "a_" becomes a plain startswith filter,
// while "a_" and "b_" become the pattern "^(a_|b_).*". With no groups there is no field, and the
// names are not filtered.
std::optional<std::pair<std::string, std::string>> BundledAssetsLoader::BundleGroupsField()
{
    std::vector<std::string> prefixes;
    for (const qel3::BundleGroup group : qel3::ApplicationManifest::UsedBundleGroups())
        prefixes.push_back(ToLower(EnumName(group)) + "_");
    if (prefixes.empty())
        return std::nullopt;
    if (prefixes.size() == 1)
        return std::pair{std::string("payload__value__name__startswith"), prefixes.front()};
    return std::pair{std::string("payload__value__name__regex"), "^(" + Join(prefixes, "|") + ").*"};
}

Task BundledAssetsLoader::LoadUpdatedBundlesList()
{
    // Cleared even when a query is already running, so that a task which joins it does not take an
    // earlier failure for the end of this one.
    BundlesLoadedFailed = false;
    if (m_loadingStarted || BundlesListLoaded)
        co_return;
    // Taken before the wait, so that a second request meanwhile does not send a second query. A task that is
    // stopped during the wait gives it back, so that no later request waits for a query that never comes.
    m_loadingStarted = true;
    struct Handover {
        BundledAssetsLoader* loader;
        bool sent = false;
        // Also covers the early return below when the general data is not ready. EndQuery(false)
        // sets the failure flag, which releases the tasks that wait for the list.
        ~Handover()
        {
            if (!sent)
                loader->EndQuery(false);
        }
    } handover{this};

    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    // Loading is started only if no one else has started it; the loop below then waits for
    // whichever load is running.
    if (general && !general->IsReady() && !general->IsLoading())
        general->Load();
    while (general && general->IsLoading())
        co_await NextFrame();
    if (!general || !general->IsReady())
        co_return;
    // From here on the response handler ends the query, so the destructor must no longer do so.
    handover.sent = true;

    // Replaces whatever the list held, including pages of an attempt that broke off, so that a new
    // attempt does not enter them twice.
    BundlesList.emplace();
    const AssetsProvider* provider = AssetsProvider::Instance();
    // Kept in a member because TakePage needs it as a key when the responses arrive, after this
    // task has ended.
    m_platform = provider ? provider->GetPlatformFolderName() : "standalonewindows";

    const Uri address =
        qel3::Helper::WithParameters(Constants::ENDPOINT_CONTAINERS_PAGINATED_FIND,
                                     {{Constants::FIND_PARAM_OWNER_USERNAME, Constants::BUNDLES_USERNAME},
                                      qel3::PayloadTypeField(qel3::ContainerType::AssetBundle),
                                      {"payload__value__build_time__gt", std::to_string(GetAssetBundlesBuildTime())},
                                      {Constants::FIND_PARAM_OFFSET, "0"},
                                      {Constants::FIND_PARAM_LIMIT, std::to_string(Constants::BUNDLES_LOAD_PORTION)}});
    auto request = Make<HttpRequest>(address, HttpMethod::Post);
    if (const auto groups = BundleGroupsField())
        request->AddField(groups->first, groups->second);
    LogInfo("Send request to get bundles list: " + qel3::Helper::PrepareURI(address).ToString());
    SendQuery(std::move(request));
}

void BundledAssetsLoader::SendQuery(HttpRequestPtr request)
{
    // The handler is attached before the request is sent, so that its completion cannot be missed.
    request->OnFinished.Add(this, &BundledAssetsLoader::BundleContainersLoaded);
    qel3::Auth::Instance().SendUnautorizedRequest(request, false);
}

void BundledAssetsLoader::BundleContainersLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return EndQuery(false);
    std::optional<std::string> next;
    // A page that cannot be parsed or lacks a required value ends the whole attempt as failed.
    if (!Guarded("Reading the bundle list", [&] { next = TakePage(ParseJson(response->Text())); }))
        return EndQuery(false);
    if (!next) {
        // Stored only after the last page, so an attempt that breaks off does not replace the file
        // with part of a list.
        StoreBundlesListOnDisk();
        BundlesListLoaded = true;
        return EndQuery(true);
    }
    auto nextPage = Make<HttpRequest>(qel3::Helper::LinkOnSelectedServer(*next), request->Method());
    // The group filter travels in the fields and not in the link, so without this copy the later
    // pages would be requested unfiltered.
    for (const auto& [name, value] : request->Fields())
        nextPage->AddField(name, value);
    SendQuery(std::move(nextPage));
}

std::optional<std::string> BundledAssetsLoader::TakePage(const Json& page)
{
    std::vector<AssetBundleUpdateInfo> entries;
    for (const Json& result : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        const Json& value = Member(Member(result, "payload"), "value");
        // An entry without a build for this platform has no such member, which makes the whole
        // page fail.
        const Json& platform = Member(value, m_platform);
        AssetBundleUpdateInfo info;
        info.Name = Read<std::string>(value, "name");
        // The value is not kept; reading it makes an entry without an integer build time fail like
        // any other damaged one.
        static_cast<void>(Read<std::int64_t>(value, "build_time"));
        info.Uri = qel3::Helper::PrepareURI(qel3::Helper::Endpoint(Constants::ENDPOINT_FILES_GET_BY_UUID_TEMPLATE,
                                                                   Read<std::string>(platform, "uuid")))
                       .ToString();
        info.AssetHash = ReadHash128(Read<std::string>(platform, "asset_file_hash"));
        // Unlike in AssetBundleUpdateInfo::Deserialize, the key may be missing here, which gives
        // no dependencies.
        if (const Json* dependencies = FindMember(platform, "dependencies"); dependencies && dependencies->is_array()) {
            for (const Json& each : dependencies->get_array())
                info.Dependencies.push_back(As<std::string>(each));
        }
        entries.push_back(std::move(info));
    }
    // Only a page read whole joins the list, so that a damaged page leaves no half of itself behind.
    BundlesList->insert(BundlesList->end(), entries.begin(), entries.end());
    const Json& next = Member(page, Constants::RESPONSE_FIELD_NEXT);
    // A null link marks the last page, but the key itself has to be present.
    return next.is_null() ? std::nullopt : std::optional(As<std::string>(next));
}

void BundledAssetsLoader::EndQuery(bool succeeded)
{
    // Allows another attempt, which matters after a failure because the list is then still not
    // loaded.
    m_loadingStarted = false;
    BundlesLoadedFailed = !succeeded;
}

void BundledAssetsLoader::StoreBundlesListOnDisk() const
{
    JsonArray entries;
    for (const AssetBundleUpdateInfo& each : BundlesList.value_or(std::vector<AssetBundleUpdateInfo>()))
        entries.push_back(each.Serialize());
    const auto file = BundlesListFile();
    // A failed write does not fail the query: the list in memory stays usable for this run.
    if (Guarded("Storing the bundle list", [&] { WriteFileAtomically(file, WriteIndentedJson(entries)); }))
        LogInfo(fmt::format("Storing Bundles List of {} item(s) to {}", entries.size(), file.string()));
}

void BundledAssetsLoader::LoadBundlesListFromDisk()
{
    if (BundlesList && BundlesListLoadedFromDisk)
        return;
    if (!BundlesList)
        BundlesList.emplace();
    // Set before reading, so that a missing or damaged file is not read again on each call.
    BundlesListLoadedFromDisk = true;
    const auto text = TryReadFile(BundlesListFile());
    if (!text)
        return;
    std::vector<AssetBundleUpdateInfo> entries;
    const bool isRead = Guarded("Reading the stored bundle list", [&] {
        const Json list = ParseJson(*text);
        // Leaves only the lambda: a document that is not an array counts as read and adds no
        // entries.
        if (!list.is_array())
            return;
        for (const Json& each : list.get_array())
            entries.push_back(AssetBundleUpdateInfo::Deserialize(each));
    });
    // The entries are collected apart from the list, so a file that fails halfway adds none of
    // them.
    if (isRead)
        BundlesList->insert(BundlesList->end(), entries.begin(), entries.end());
}

const AssetBundleUpdateInfo* BundledAssetsLoader::GetAssetBundleUpdateInfo(std::string_view name) const
{
    // While pages are still arriving the list is incomplete, so nothing is looked up in it until
    // the last one is in.
    if (!BundlesListLoaded || !BundlesList)
        return nullptr;
    for (const AssetBundleUpdateInfo& each : *BundlesList) {
        // The first match wins. The pointer leads into the list and is valid only until the list
        // changes, so a caller that waits has to copy the entry first.
        if (EqualsIgnoreCase(each.Name, name))
            return &each;
    }
    return nullptr;
}

std::vector<std::string> BundledAssetsLoader::GetAssetBundleDependenciesFromBundlesList(std::string_view name) const
{
    const AssetBundleUpdateInfo* info = GetAssetBundleUpdateInfo(name);
    // Returns a copy, which the caller can keep over several frames. An unknown name gives an
    // empty list, the same as a bundle without dependencies.
    return info ? info->Dependencies : std::vector<std::string>();
}

std::string BundledAssetsLoader::DumpBundlesList() const
{
    if (!BundlesList)
        return "BundlesList is null\n";
    std::string dump;
    for (const AssetBundleUpdateInfo& each : *BundlesList) {
        dump += "Name: " + each.Name + "\n";
        dump += "Uri: " + each.Uri + "\n";
        dump += "AssetHash: " + each.AssetHash + "\n";
        // Two dependencies give "Dependencies(2): a, b", and none gives "Dependencies(0)" without
        // a colon.
        dump += fmt::format("Dependencies({})", each.Dependencies.size());
        if (!each.Dependencies.empty())
            dump += ": " + Join(each.Dependencies, ", ");
        dump += "\n\n";
    }
    return dump;
}

} // namespace orbisk
