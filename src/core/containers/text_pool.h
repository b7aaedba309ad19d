#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// One copy of each text that many records hold alike, such as the address of an envelope's owner: a pupil's history
/// is thousands of envelopes, owned by a handful of people. A text lives while somebody holds it; the pool forgets
/// the ones let go as it grows. A service of the runtime scope, safe on any thread.
class TextPool {
public:
    /// The pool's copy of `text`; null for an empty one. Outside a runtime scope, a copy of its own.
    static std::shared_ptr<const std::string> Share(std::string_view text);

    std::shared_ptr<const std::string> Find(std::string_view text);

    /// How many texts it remembers, including those let go since it last forgot.
    std::size_t Size() const;

private:
    void ForgetLetGo();

    mutable std::mutex m_mutex;
    std::map<std::string, std::weak_ptr<const std::string>, std::less<>> m_texts;
    std::size_t m_forgetAt = 64;
};

} // namespace orbisk::qel3
