#pragma once

#include <string>

namespace orbisk {

class Label;

/// Has a label show the text of `key`, through its `LabelLocalizer` if it carries one. An empty key clears it.
void ShowKey(Label& label, const std::string& key);

} // namespace orbisk
