#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace orbisk {

/// Makes outside text safe to splice into the text of a rich label: it then shows letter for letter.
std::string EscapeRichText(std::string_view text);

/// Turns a rich label's text into Qt's styled text. Only `<b>`, `<i>`, `<u>`, `<br>`, `<color=#rrggbb>`, line feeds
/// and the escapes above take effect. Any other tag shows as it was written, so nothing can load a picture or link out.
QString ToSafeStyledText(const QString& text);

} // namespace orbisk
