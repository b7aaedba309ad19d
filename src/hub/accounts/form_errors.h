#pragma once

#include "scene/widgets/input.h"

#include <string>

namespace orbisk {

/// Shows the line of `key` under the field, in the current language and again after each change of language, so that
/// an error never stays in the language it was found in. An empty key ends the error.
inline void SetErrorKey(Input* input, const std::string& key)
{
    if (!input)
        return;
    if (key.empty())
        input->SetError("");
    else
        input->errorLabel->SetTextKey(key);
}

} // namespace orbisk
