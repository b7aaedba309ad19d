/*
 * Shows outside text literally by escaping all of it and, for rich labels, then turns a short list
 * of escaped forms back into markup.
 */
#include "scene/widgets/rich_text.h"

#include <QRegularExpression>

namespace orbisk {

std::string EscapeRichText(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toHtmlEscaped().toStdString();
}

QString ToSafeStyledText(const QString& text)
{
    struct Rule {
        QRegularExpression escaped;
        QString markup;
    };
    const auto rule = [](const char* escaped, const char* markup) {
        return Rule{QRegularExpression(escaped, QRegularExpression::CaseInsensitiveOption), markup};
    };
    // Everything is escaped first; these rules then let the permitted forms back in.
    static const Rule RULES[] = {
        rule("&lt;(/?[biu])&gt;", "<\\1>"),
        rule("&lt;br ?/?&gt;|\r?\n", "<br>"),
        rule("&lt;color=(#[0-9a-f]{6})&gt;", "<font color=\"\\1\">"),
        rule("&lt;/color&gt;", "</font>"),
        rule("&amp;(lt|gt|amp|quot|nbsp);", "&\\1;"),
    };

    QString result = text.toHtmlEscaped();
    // The ampersand rule has to run last: an escape written in the text, such as `&lt;b&gt;`, is
    // restored only once the tag rules are past, so it prints as letters and does not switch on
    // bold type.
    for (const auto& [escaped, markup] : RULES) {
        result.replace(escaped, markup);
    }
    return result;
}

} // namespace orbisk
