/*
 * Derives a container's uuid and owner name from its addresses by cutting out the piece in front
 * of the last slash, on each call and without caching.
 */
#include "serializers/typed/containers.h"

#include "core/log/debugger.h"
#include "platform/errors.h"

namespace orbisk::qel3v {
namespace {

/// The second-to-last of the pieces between slashes, empty pieces included.
std::string PieceBeforeLast(const Text& address, std::string_view what)
{
    if (!address)
        throw InvalidOperationError(fmt::format("The container has no {}", what));
    const std::size_t last = address->rfind('/');
    if (last == std::string::npos)
        throw OutOfRangeError(fmt::format("The container's {} has no slash", what));
    // With the only slash at 0, last - 1 would wrap round and search the whole text.
    const std::size_t before = last == 0 ? std::string::npos : address->rfind('/', last - 1);
    const std::size_t start = before == std::string::npos ? 0 : before + 1;
    // Both "a/b/" and "a/b/c" give "b"; "a/b" gives "a", and "/a" gives an empty piece.
    return address->substr(start, last - start);
}

} // namespace

std::string ContainerBase::uuid() const
{
    return PieceBeforeLast(url, "url");
}

std::string ContainerBase::owner_username() const
{
    return PieceBeforeLast(owner, "owner");
}

void LogContainerConstruction(const ContainerBase& from)
{
    qel3::Debugger::Log("Construct container with url = " + from.url.value_or(""));
}

} // namespace orbisk::qel3v
