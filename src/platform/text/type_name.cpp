/*
 * Makes readable names from the compiler's type information. FullTypeName demangles the name and
 * drops anonymous namespaces; TypeName then strips the scopes in one pass.
 */
#include "platform/text/type_name.h"

#include "platform/text/strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace orbisk {

std::string FullTypeName(const std::type_info& type)
{
    // __cxa_demangle allocates with malloc, so the result needs free and not delete. It is null on
    // failure, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? Replace(name.get(), "(anonymous namespace)::", "") : type.name();
}

std::string TypeName(const std::type_info& type)
{
    std::string name;
    // Where the current name starts, at each depth of brackets.
    std::vector<std::size_t> starts{0};
    for (const char character : FullTypeName(type)) {
        // A colon shows that the name since the last start was a scope, so it is cut. In
        // "orbisk::Box<orbisk::Guid>" this removes "orbisk" at depth 0 and again inside the
        // bracket, leaving "Box<Guid>".
        if (character == ':') {
            name.resize(starts.back());
            continue;
        }
        name += character;
        if (character == '<' || character == '(')
            starts.push_back(name.size());
        else if ((character == '>' || character == ')') && starts.size() > 1)
            starts.pop_back();
        else if (character == ' ')
            starts.back() = name.size();
    }
    return name;
}

} // namespace orbisk
