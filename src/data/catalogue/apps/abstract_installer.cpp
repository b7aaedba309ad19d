/*
 * Downloads a package into the data folder, checks it and passes it to the derived class's
 * Install, with one installation at a time. The path doubles as the running flag:
 * DownloadAndInstall sets it and FinishInstalling empties it. Download and CheckAndInstall run
 * through Attempt, which turns an exception into a failed outcome, and success, failure and abort
 * all end in FinishInstalling, which cleans up before it calls back.
 */
#include "data/catalogue/apps/abstract_installer.h"

#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/identity/guid.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace orbisk::qel3 {

namespace {

std::optional<std::string> ConfiguredDigest(const std::string& fileName)
{
    // The setting maps file names to digests in hexadecimal; a file that is not listed has none.
    const auto digests = Settings::Instance().Get("installer.sha256", JsonObject());
    return ReadOptional<std::string>(digests, fileName);
}

} // namespace

AbstractInstaller::~AbstractInstaller()
{
    // Ends a running download without calling back.
    CleanUp();
}

bool AbstractInstaller::DownloadAndInstall(const std::string& path, InstallationFinished callback)
{
    if (InProgress())
        return false;
    m_path = path;
    m_callback = std::move(callback);
    m_progress = ZERO_PROGRESS;
    m_stage = StageType::Preparing;
    m_targetSize = 0;
    // The state above has to be complete first, since a failure in this call runs the callback at
    // once. The result is still true then, because the outcome has been reported.
    Attempt(&AbstractInstaller::Download);
    return true;
}

void AbstractInstaller::Attempt(void (AbstractInstaller::*step)())
{
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        LogError(fmt::format("The installation failed: {}", error.what()));
        // The step may have finished the installation before it threw, for example from the
        // callback; finishing twice would read an empty path.
        if (InProgress())
            FinishInstalling(StageType::Failed);
    }
}

void AbstractInstaller::Download()
{
    const Uri uri(*m_path);
    // Takes what follows the last slash: for "/files/app.apk" the slash is at 6, so the name
    // starts at 7 and is "app.apk". Without a slash, npos + 1 wraps to 0 and the whole path is
    // taken.
    const std::string fileName = UnescapeUrl(uri.Path().substr(uri.Path().rfind('/') + 1));
    m_expectedDigest = ConfiguredDigest(fileName);
    if (uri.Scheme() != "https" && !m_expectedDigest)
        throw InvalidOperationError("a package needs HTTPS or a digest in the setting installer.sha256");

    m_stage = StageType::Downloading;
    const std::filesystem::path& folder = AppPaths::Instance().Data();
    std::filesystem::create_directories(folder);
    // The new identifier keeps downloads of the same package from sharing a file.
    m_targetFile = folder / SafeFileName(Guid::NewGuid().ToString() + fileName);
    m_output.open(m_targetFile, std::ios::binary);

    m_request = Make<HttpRequest>(uri, HttpMethod::Get, HttpCallback{this, &AbstractInstaller::DoOnDownloaded});
    m_request->UseStreaming(STREAM_FRAGMENT_SIZE);
    // Write errors are not checked here; the stream remembers them until CheckAndInstall.
    m_request->OnFragment.Add(this, [this](const std::string& fragment) { m_output << fragment; });
    m_request->OnProgress.Add(this, &AbstractInstaller::DoOnProgress);
    m_request->Send();
}

void AbstractInstaller::DoOnProgress(std::int64_t received, std::int64_t announced)
{
    m_targetSize = announced;
    // Without an announced size the progress stays put, which also avoids a division by zero. 50
    // of 100 bytes give 0.5 * 0.8 = 0.4.
    if (announced > 0)
        m_progress = static_cast<float>(received) / static_cast<float>(announced) * DOWNLOADING_PROGRESS_PROPORTION;
}

void AbstractInstaller::DoOnDownloaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // Let go before the next step, so CleanUp finds no request to dispose of.
    m_request.reset();
    if (IsSuccess(response))
        Attempt(&AbstractInstaller::CheckAndInstall);
    else
        FinishInstalling(StageType::Failed);
}

void AbstractInstaller::CheckAndInstall()
{
    // Closing writes out what is still buffered, so the test after it also covers the last bytes
    // and a failed open.
    m_output.close();
    if (!m_output)
        throw IoError("cannot write " + m_targetFile.string());
    // Reads the whole file into memory. Without a configured digest, which Download allows only
    // for HTTPS, nothing is compared.
    if (m_expectedDigest && Sha256(ReadFile(m_targetFile)) != FromHex(*m_expectedDigest))
        throw FormatError("the package does not match its digest");
    m_progress = DOWNLOADING_PROGRESS_PROPORTION;
    Install();
}

bool AbstractInstaller::Abort()
{
    if (!InProgress())
        return false;
    FinishInstalling(StageType::Aborted);
    return true;
}

void AbstractInstaller::FinishInstalling(StageType stage)
{
    CleanUp();
    // Requires a running installation. Emptying the path ends it, so the callback may already
    // start the next one.
    const InstallationFinishedArgs outcome{*std::exchange(m_path, std::nullopt), stage};
    m_progress = TOTAL_PROGRESS;
    m_stage = stage;
    // The member is emptied before the call, so a callback that a new installation sets meanwhile
    // is not lost.
    std::exchange(m_callback, {})(outcome);
}

void AbstractInstaller::CleanUp()
{
    if (const HttpRequestPtr request = std::exchange(m_request, nullptr))
        request->Dispose();
    // Closes the file before it is removed, which Windows needs, and drops old error flags that
    // would spoil the next download.
    m_output = {};
    std::error_code ignored;
    // An error is ignored because the destructor comes through here too. The path is empty when
    // idle or after ReleaseTargetFile, and then nothing is deleted.
    std::filesystem::remove(std::exchange(m_targetFile, {}), ignored);
}

} // namespace orbisk::qel3
