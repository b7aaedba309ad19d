#pragma once

#include "data/catalogue/apps/installer.h"
#include "platform/http/http_fwd.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace orbisk::qel3 {

/// The download that every installer starts with. A derived class hands the file to the system.
class AbstractInstaller : public IInstaller {
public:
    static constexpr int MB = 1048576;
    static constexpr int STREAM_FRAGMENT_SIZE = MB;
    static constexpr float ZERO_PROGRESS = 0;
    static constexpr float TOTAL_PROGRESS = 1;
    static constexpr float DOWNLOADING_PROGRESS_PROPORTION = 0.8f;
    static constexpr float INSTALLING_PROGRESS_PROPORTION = 0.2f;

    ~AbstractInstaller() override;

    float Progress() const override { return m_progress; }
    StageType Stage() const override { return m_stage; }
    bool InProgress() const override { return m_path.has_value(); }

    bool DownloadAndInstall(const std::string& path, InstallationFinished callback) override;
    bool Abort() override;

protected:
    /// Runs once the whole file is there and trusted, and ends with `FinishInstalling`, now or later.
    virtual void Install() = 0;
    /// Deletes the file, unless it was released, and calls back.
    virtual void FinishInstalling(StageType stage);

    const std::filesystem::path& TargetFile() const { return m_targetFile; }
    /// The file is to outlast the installation.
    void ReleaseTargetFile() { m_targetFile.clear(); }
    /// As the server announced it.
    std::int64_t TargetSize() const { return m_targetSize; }
    void SetProgress(float progress) { m_progress = progress; }
    void SetStage(StageType stage) { m_stage = stage; }

private:
    void Download();
    void DoOnProgress(std::int64_t received, std::int64_t announced);
    void DoOnDownloaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void CheckAndInstall();
    /// Runs a step; if it throws, the installation has failed.
    void Attempt(void (AbstractInstaller::*step)());
    void CleanUp();

    /// Nothing while idle.
    std::optional<std::string> m_path;
    InstallationFinished m_callback;
    float m_progress = ZERO_PROGRESS;
    StageType m_stage = StageType::Undefined;
    HttpRequestPtr m_request;
    std::filesystem::path m_targetFile;
    std::ofstream m_output;
    std::int64_t m_targetSize = 0;
    std::optional<std::string> m_expectedDigest;
};

} // namespace orbisk::qel3
