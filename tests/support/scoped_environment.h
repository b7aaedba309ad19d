#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orbisk::test {

/// Sets an environment variable while it lives; "TZ" changes the local time zone. Use it while no worker runs.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(m_previous); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
        tzset();
    }

    const char* m_name;
    std::optional<std::string> m_previous;
};

} // namespace orbisk::test
