#pragma once

#include "core/base/singleton.h"
#include "core/containers/permission.h"
#include "platform/crypto/bytes.h"
#include "platform/http/http_fwd.h"

#include <iosfwd>

namespace orbisk::qel3 {

struct FileUploadingFinishedArgs {
    HttpRequestPtr Request;
    /// Both are absent after a failure.
    HttpResponsePtr Response = {};
    std::optional<std::string> UUID = {};
};

struct FilePatchingFinishedArgs {
    std::string UUID;
    /// Tells the outcome.
    HttpRequestPtr Request;
};

using FileUploadingFinished = Callback<const FileUploadingFinishedArgs&>;

/// What an upload sends: bytes, or all that is left of a stream.
struct UploadContent {
    UploadContent(const Bytes& content) : bytes(BytesToString(content)) {}
    UploadContent(std::istream& content);

    std::string bytes;
};

/// Stores new files on the server, and changes when they expire. Main thread only.
class FilesUploader final : public Singleton<FilesUploader> {
public:
    Event<const FileUploadingFinishedArgs&> OnUploaded;
    Event<const FilePatchingFinishedArgs&> OnPatched;

    /// `callback` listens to `OnUploaded` while this upload runs, so it also hears of others: compare the request.
    /// Throws InvalidOperationError unless `perm` is `Public` or `Private`, and ArgumentError for a name or a type
    /// that a header cannot hold.
    HttpRequestPtr Upload(const std::string& name, UploadContent content, const std::string& contentType,
                          Permission perm, const FileUploadingFinished& callback);
    HttpRequestPtr Upload(const std::string& name, UploadContent content, const std::string& contentType,
                          Permission perm, int expireAfter, const FileUploadingFinished& callback);

    HttpRequestPtr Patch(const std::string& uuid, int expireAfter);

private:
    HttpRequestPtr SendUpload(const HttpRequestPtr& request, const FileUploadingFinished& callback);
};

} // namespace orbisk::qel3
