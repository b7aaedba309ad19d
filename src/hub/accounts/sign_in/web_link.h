#pragma once

#include <string>

namespace orbisk::SignIn {

/// Opens an address in the browser if it is an http or https one; the server's data may hold anything else.
/// False if it was refused or could not be opened.
bool OpenWebAddress(const std::string& address);

} // namespace orbisk::SignIn
