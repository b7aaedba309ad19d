#pragma once

#include "core/files/remote_file_data.h"
#include "core/values/localized_string.h"

namespace orbisk::qel3 {

/// One piece of a question or an answer: a text, a file, or both.
class DataSet : public QEL3JsonObject {
public:
    static constexpr char TEXT_KEY[] = "text";
    static constexpr char FILE_KEY[] = "file";
    static constexpr char ORDER_KEY[] = "order";

    using List = std::vector<std::shared_ptr<DataSet>>;

    /// By ascending `Order`.
    static List Sorted(List sets);

    int SerializatorVersion() const override { return 0; }

    const LocalizedString& Text() const { return Checked(m_text); }
    void SetText(LocalizedString text) { Checked(m_text) = std::move(text); }
    /// Never null: no file is a reference without a uuid.
    const std::shared_ptr<RemoteFileData>& File() const { return Checked(m_file); }
    int Order() const { return Checked(m_order); }

    std::weak_ordering operator<=>(const DataSet& other) const { return Order() <=> other.Order(); }

private:
    void MapFields(const JsonFields& fields) override;

    LocalizedString m_text;
    std::shared_ptr<RemoteFileData> m_file = Make<RemoteFileData>();
    int m_order = 0;
};

} // namespace orbisk::qel3
