#pragma once

#include <memory>

namespace orbisk::qel3 {

class ILessons;

/// The learning content that a profile can browse.
class IContent {
public:
    virtual ~IContent() = default;

    /// Made on first use, and then kept.
    virtual std::shared_ptr<ILessons> GetLessons() = 0;
};

class Content : public IContent {
public:
    std::shared_ptr<ILessons> GetLessons() override;

private:
    std::shared_ptr<ILessons> m_lessons;
};

} // namespace orbisk::qel3
