#pragma once

#include "core/base/indexator.h"
#include "core/containers/json_container.h"
#include "core/loading/data_item.h"

namespace orbisk::qel3 {

class SchoolDataPayload;

/// The schools of a server.
class IVellacads : public virtual IDownloadable<IVellacads> {
public:
    using SchoolPtr = std::shared_ptr<JsonContainer<SchoolDataPayload>>;

    /// Null for an unknown uuid.
    virtual SchoolPtr Item(const std::string& uuid) const = 0;
    virtual Indexator<SchoolPtr> Content() const = 0;
};

/// Each load starts by disposing the schools of the one before.
class Vellacads : public DataItem<IVellacads>, public virtual IVellacads {
public:
    SchoolPtr Item(const std::string& uuid) const override;
    Indexator<SchoolPtr> Content() const override { return Checked(m_schools); }

protected:
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void OnDispose() override;

private:
    void DisposeSchools();

    std::vector<SchoolPtr> m_schools;
};

} // namespace orbisk::qel3
