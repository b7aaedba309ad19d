#include "school_server/wire/fault.h"

namespace orbisk::school {

bool Fault::Matches(const Request& request) const
{
    std::string text = request.path;
    char separator = '?';
    for (const Fields* fields : {&request.query, &request.form}) {
        for (const auto& [name, value] : *fields) {
            text += std::exchange(separator, '&') + name + '=' + value;
        }
    }
    return (method.empty() || method == request.method) && text.find(match) != std::string::npos;
}

} // namespace orbisk::school
