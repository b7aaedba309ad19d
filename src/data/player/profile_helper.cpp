/*
 * Walks down the profile from the sign-in to the wanted part, and stops at the first level that is
 * not usable yet. The checks on loadable parts start an idle load, so repeated calls move the work
 * along: one call may start the public data, and a later one its indexed info. Functions that read
 * loaded data run such a check first, which is why they can follow the pointers without testing
 * them. PupilLevel starts nothing and does its own tests. Nothing is stored here; all state lives
 * in the profile.
 */
#include "data/player/profile_helper.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

#include <algorithm>

namespace orbisk::qel3::ProfileHelper {
namespace {

/// Parts are named by pointer types, because a caller need not know the whole class.
std::string NameOf(const std::type_info& part)
{
    std::string name = TypeName(part);
    // A part passed as `IItems*` is thus logged without its star.
    std::erase(name, '*');
    return name;
}

void LogState(const IDownloadable<>& loadable, const std::type_info& part)
{
    const bool isReady = loadable.IsReady();
    const bool isLoading = loadable.IsLoading();
    // Unready but loading is only a warning, since waiting may cure it. Unready and idle is an
    // error. A ready part is logged as Info even while it loads.
    const LogSeverity unready = isLoading ? LogSeverity::Warning : LogSeverity::Error;
    WriteLog(isReady ? LogSeverity::Info : unready,
             Format("EnsureDownloadableExistsAndIsReady: {0} is {1}, {2}", NameOf(part), isReady ? "Ready" : "UNREADY",
                    isLoading ? "but LOADING" : "and NOT loading"));
}

IPlayerProfile& Profile()
{
    return PlayerProfile::Instance();
}

} // namespace

bool detail::EnsureExists(bool exists, const std::type_info& part, bool showLogs)
{
    if (!exists && showLogs)
        LogError(NameOf(part) + " is NULL or unavailable");
    return exists;
}

bool detail::EnsureReady(IDownloadable<>& loadable, const std::type_info& part, bool showLogs,
                         const std::function<void()>& load)
{
    // Callers may ask as often as they like: a part that is loading or ready is not asked to load
    // again.
    if (!loadable.IsReady() && !loadable.IsLoading()) {
        LogInfo("Iniating LOAD of " + NameOf(part));
        try {
            load();
        } catch (...) {
            // The log line names the part, which the exception may not do. The exception still
            // reaches the caller.
            LogError("Caught exception when loading " + NameOf(part));
            throw;
        }
    }
    if (showLogs)
        LogState(loadable, part);
    // Asked again after `load()`, because a load that ends within the call makes the part ready at
    // once.
    return loadable.IsReady();
}

bool IsLoggedIn()
{
    return Auth::Instance().IsLoggedIn();
}

bool ProfileAccessible(bool showLogs)
{
    // The holder makes the profile on demand, so only the sign-in can be missing.
    if (!IsLoggedIn() && showLogs)
        LogError("Not even logged in yet!");
    return IsLoggedIn();
}

bool EnsurePublicDataReady(bool showLogs, const Loaded<IPlayerPublicData>& success,
                           const LoadingFailed<IPlayerPublicData>& fail)
{
    return ProfileAccessible(showLogs) &&
           EnsureDownloadableExistsAndIsReady(Profile().PublicData(), showLogs, success, fail);
}

bool EnsureIndexedInfoReady(bool showLogs, const Loaded<IIndexedInfoData>& success,
                            const LoadingFailed<IIndexedInfoData>& fail)
{
    // When this call starts the public data, its success runs the check again, so the indexed info
    // follows without another request from the caller. `success` and `fail` go only to the info's
    // own load.
    return EnsurePublicDataReady(showLogs, Loaded<IPlayerPublicData>::Unowned(&RecheckLoadingIndexedInfo)) &&
           EnsureDownloadableExistsAndIsReady(Profile().PublicData()->IndexedInfo(), showLogs, success, fail);
}

bool EnsurePrivateDataReady(bool showLogs)
{
    // The order matters: the private data is looked at only once the whole profile is ready, and
    // `&&` keeps later stages from starting early.
    return ProfileAccessible(showLogs) && EnsureDownloadableExistsAndIsReady(SharedFrom(&Profile()), showLogs) &&
           EnsureDownloadableExistsAndIsReady(Profile().PrivateData(), showLogs);
}

bool EnsureMoneyAccountsReady(bool showLogs, const Loaded<IMoneyAccountsData>& success,
                              const LoadingFailed<IMoneyAccountsData>& fail)
{
    return EnsurePrivateDataReady(showLogs) &&
           EnsureDownloadableExistsAndIsReady(Profile().PrivateData()->MoneyAccounts(), showLogs, success, fail);
}

bool EnsureOwnItemsReady(bool showLogs)
{
    // Unlike EnsurePrivateDataReady, this does not wait for the whole profile, so owned items can
    // be used while other parts still load.
    return ProfileAccessible(showLogs) && EnsureDownloadableExistsAndIsReady(Profile().PrivateData(), showLogs) &&
           EnsureDownloadableExistsAndIsReady(Profile().PrivateData()->OwnItems(), showLogs);
}

bool EnsurePupilInfoExists(bool showLogs)
{
    return ProfileAccessible(showLogs) && EnsureExists(Profile().PupilInfo(), showLogs);
}

bool EnsureMaintenanceReady(bool showLogs)
{
    // Held in a local, so that both checks below look at the same general data.
    const auto general = Profile().GeneralData();
    return EnsureExists(general, showLogs) &&
           EnsureDownloadableExistsAndIsReady(general->MaintenanceSchedule(), showLogs);
}

bool TryReloadOwnItems(bool showLogs)
{
    // The owned items live in the private data; the rest of the profile may still be loading, part by part.
    if (!ProfileAccessible(showLogs) || !EnsureDownloadableExistsAndIsReady(Profile().PrivateData(), showLogs))
        return false;
    const auto items = Profile().PrivateData()->OwnItems();
    if (!EnsureExists(items, showLogs))
        return false;
    LogInfo("Iniating [RE]LOAD of OwnItems");
    items->Load();
    // True means that the reload was requested, not that the new items have arrived.
    return true;
}

void TryReloadMoneyAccounts(bool showLogs)
{
    // While the profile or the private data is not ready, this only moves that load along and does
    // not reach the accounts.
    EnsureMoneyAccountsReady(showLogs);
}

void RecheckLoadingIndexedInfo()
{
    EnsureIndexedInfoReady();
}

int PupilLevel()
{
    // The public data is null until a user name has been set, so both pointers are tested here.
    const auto publicData = Profile().PublicData();
    const auto info = publicData ? publicData->IndexedInfo() : nullptr;
    // A reload, as after a push, keeps the info it had until its answer comes: a label made meanwhile shows the level.
    return info && info->HoldsValue() ? info->Level() : 0;
}

std::optional<std::vector<CurrencyInfo>> GetIndexedInfoCurrencies()
{
    if (!EnsureIndexedInfoReady())
        return std::nullopt;
    return Profile().PublicData()->IndexedInfo()->Currencies().ToList();
}

bool IsCurrencyPresent(CurrencyInfo currency)
{
    // An empty optional gives false, so false can also mean that the info is not ready.
    const auto currencies = GetIndexedInfoCurrencies();
    return currencies && std::ranges::find(*currencies, currency) != currencies->end();
}

bool FoundSchInCurrencies()
{
    return IsCurrencyPresent(CurrencyInfo::SCH());
}

std::optional<bool> CheckOwnItem(const std::string& itemUuid, bool showLogs)
{
    // Keeps "not known yet" apart from "not owned", which is false.
    if (!EnsureOwnItemsReady(showLogs))
        return std::nullopt;
    return Profile().PrivateData()->OwnItems()->Item(itemUuid) != nullptr;
}

int GetCurrencyAmountInAccount(CurrencyInfo currency, bool showLog)
{
    if (!EnsureMoneyAccountsReady(showLog))
        return 0;
    return Profile().PrivateData()->MoneyAccounts()->Item(currency).Amount().Value();
}

} // namespace orbisk::qel3::ProfileHelper
