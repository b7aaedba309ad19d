#pragma once

#include "data/economy/money/currency_info.h"
#include "data/player/player_private_data.h"
#include "data/player/player_public_data.h"

#include <functional>
#include <optional>
#include <vector>

/// Tells whether a part of the signed-in user's profile can be used now, and starts its load if it is idle.
///
/// False means "not yet": ask again later, or listen to the part. Callbacks reach a part only if that very call starts
/// its load. `showLogs` adds lines that say what is missing. Main thread only.
namespace orbisk::qel3::ProfileHelper {

namespace detail {
bool EnsureExists(bool exists, const std::type_info& part, bool showLogs);
bool EnsureReady(IDownloadable<>& loadable, const std::type_info& part, bool showLogs,
                 const std::function<void()>& load);
} // namespace detail

template <class T>
bool EnsureExists(const std::shared_ptr<T>& object, bool showLogs = false)
{
    return detail::EnsureExists(object != nullptr, typeid(T*), showLogs);
}

template <class T>
bool EnsureDownloadableExistsAndIsReady(std::shared_ptr<T> loadable, bool showLogs = false,
                                        const std::type_identity_t<Loaded<T>>& success = {},
                                        const std::type_identity_t<LoadingFailed<T>>& fail = {})
{
    const auto load = [&] { success || fail ? loadable->Load(success, fail) : loadable->Load(); };
    return EnsureExists(loadable, showLogs) && detail::EnsureReady(*loadable, typeid(T*), showLogs, load);
}

bool IsLoggedIn();
bool ProfileAccessible(bool showLogs = false);

bool EnsurePublicDataReady(bool showLogs = false, const Loaded<IPlayerPublicData>& success = {},
                           const LoadingFailed<IPlayerPublicData>& fail = {});
bool EnsureIndexedInfoReady(bool showLogs = false, const Loaded<IIndexedInfoData>& success = {},
                            const LoadingFailed<IIndexedInfoData>& fail = {});
/// These two wait for the whole profile, and start its staged load.
bool EnsurePrivateDataReady(bool showLogs = false);
bool EnsureMoneyAccountsReady(bool showLogs = false, const Loaded<IMoneyAccountsData>& success = {},
                              const LoadingFailed<IMoneyAccountsData>& fail = {});
bool EnsureOwnItemsReady(bool showLogs = false);
/// Loads nothing.
bool EnsurePupilInfoExists(bool showLogs = false);
/// Needs no sign-in.
bool EnsureMaintenanceReady(bool showLogs = false);

/// Reloads the owned items even if they are ready; a load under way counts as the reload. False while the private
/// data is not ready, whose load it then starts.
bool TryReloadOwnItems(bool showLogs = false);
/// Leaves ready accounts alone.
void TryReloadMoneyAccounts(bool showLogs = false);
void RecheckLoadingIndexedInfo();

/// The pupil's level; 0 until the indexed info has first been read, and the last read while it loads again. Starts no
/// load.
int PupilLevel();
/// The currencies of the user's schools; none, or false, until the indexed info is ready.
std::optional<std::vector<CurrencyInfo>> GetIndexedInfoCurrencies();
bool IsCurrencyPresent(CurrencyInfo currency);
bool FoundSchInCurrencies();

/// No value until the owned items are ready.
std::optional<bool> CheckOwnItem(const std::string& itemUuid, bool showLogs = false);
/// 0 until the accounts are ready. Throws InvalidOperationError for a currency without an account.
int GetCurrencyAmountInAccount(CurrencyInfo currency, bool showLog = false);

} // namespace orbisk::qel3::ProfileHelper
