#pragma once

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace orbisk::school {

/// Owns a file descriptor.
class Descriptor {
public:
    /// Takes what a system call returned, and throws its error if it failed.
    explicit Descriptor(int descriptor) : m_descriptor(descriptor)
    {
        if (descriptor < 0) {
            throw std::system_error(errno, std::generic_category());
        }
    }
    ~Descriptor() { ::close(m_descriptor); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace orbisk::school
