#include "connection/files/files_uploader.h"

#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"

#include <istream>

namespace orbisk::qel3 {
namespace {

using namespace Constants;

void CheckHeaderValue(std::string_view value, std::string_view parameterName)
{
    if (std::ranges::any_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }))
        throw ArgumentError(fmt::format(Debugging::X_00006_PARAMETER_HAS_WRONG_FORMAT__0_PARAM, parameterName));
}

const char* PermissionText(Permission perm)
{
    if (perm != Permission::Public && perm != Permission::Private)
        throw InvalidOperationError("Bad argument. Permission can be PUBLIC or PRIVATE.");
    return perm == Permission::Public ? PERMISSION_PUBLIC : PERMISSION_PRIVATE;
}

/// The file is the whole body, so all that describes it travels in the headers and the query.
HttpRequestPtr UploadRequest(const std::string& name, UploadContent content, const std::string& contentType,
                             Permission perm, UrlFields::value_type lastField)
{
    CheckHeaderValue(name, "name");
    CheckHeaderValue(contentType, "contentType");
    const UrlFields fields{{FORM_PARAM_NAME, name}, {FORM_PARAM_CONTENT_TYPE, contentType}, std::move(lastField)};
    auto request =
        Make<HttpRequest>(Uri(ENDPOINT_FILES_STREAMING_UPLOAD).WithQuery(EncodeForm(fields)), HttpMethod::Post);
    request->SetHeader("Content-type", contentType);
    request->SetHeader("Instance-Content-type", contentType);
    request->SetHeader(HEADER_KEY_CONTENT_DISPOSITION, "attachment; filename=" + name);
    request->SetHeader("Instance-Perm", PermissionText(perm));
    request->SetRawBody(std::move(content.bytes));
    return request;
}

FileUploadingFinishedArgs Outcome(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    try {
        if (IsSuccess(response))
            return {request, response, Read<std::string>(ParseJson(response->Text()), FORM_PARAM_UUID)};
    } catch (const Error& error) {
        LogWarning(std::string("The answer to an upload cannot be read: ") + error.what());
    }
    return {request};
}

} // namespace

UploadContent::UploadContent(std::istream& content) : bytes(std::istreambuf_iterator<char>(content), {}) {}

HttpRequestPtr FilesUploader::Upload(const std::string& name, UploadContent content, const std::string& contentType,
                                     Permission perm, const FileUploadingFinished& callback)
{
    return SendUpload(
        UploadRequest(name, std::move(content), contentType, perm, {FORM_PARAM_PERMISSION, PermissionText(perm)}),
        callback);
}

HttpRequestPtr FilesUploader::Upload(const std::string& name, UploadContent content, const std::string& contentType,
                                     Permission perm, int expireAfter, const FileUploadingFinished& callback)
{
    return SendUpload(UploadRequest(name, std::move(content), contentType, perm,
                                    {FORM_PARAM_EXPIRE_AFTER, std::to_string(expireAfter)}),
                      callback);
}

HttpRequestPtr FilesUploader::SendUpload(const HttpRequestPtr& request, const FileUploadingFinished& callback)
{
    OnUploaded.Add(callback);
    request->OnFinished.Add(
        this, [this, callback, isResend = false](const HttpRequestPtr& ended, const HttpResponsePtr& response) mutable {
            // A throttled upload ends a second time, when its callback has left already.
            if (std::exchange(isResend, true))
                OnUploaded.Add(callback);
            Guarded("Reporting on an upload", [&] { OnUploaded.Raise(Outcome(ended, response)); });
            OnUploaded.Remove(callback);
        });
    Auth::Instance().Send(request);
    return request;
}

HttpRequestPtr FilesUploader::Patch(const std::string& uuid, int expireAfter)
{
    const auto request = Make<HttpRequest>(Helper::Endpoint(ENDPOINT_FILE_PATCH_TEMPLATE, uuid), HttpMethod::Patch);
    request->AddField(FORM_PARAM_EXPIRE_AFTER, std::to_string(expireAfter));
    request->UseMultipartForm();
    request->OnFinished.Add(this, [this, uuid](const HttpRequestPtr& ended) { OnPatched.Raise({uuid, ended}); });
    Auth::Instance().Send(request);
    return request;
}

} // namespace orbisk::qel3
