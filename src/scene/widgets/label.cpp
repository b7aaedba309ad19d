/*
 * Works out what a label shows and how large it comes out. The text has one source at a time:
 * `SetText` stores it directly, while `Bind` ties it to a key, which `Translate` looks up at once
 * and again on each change of language. Taking up one source gives up the other.
 */
#include "scene/widgets/label.h"

#include "scene/pictures/built_in_art.h"
#include "scene/widgets/rich_text.h"
#include "scene/widgets/settle_layout.h"
#include "scene/widgets/text_source.h"

#include <QFontMetricsF>

namespace orbisk {

Label::Label(QQuickItem* parent) : Widget(parent) {}

void Label::SetText(const std::string& text)
{
    // Must come before the new text is stored: dropping a key runs `Translate`, which blanks
    // `m_text`.
    AssignKey({});
    Assign(m_text, QString::fromStdString(text), &Label::textChanged);
}

void Label::Bind(const QString& key, std::vector<FormatArgument> arguments)
{
    // New arguments for the same key still change the text.
    const bool argumentsChange = !arguments.empty() || !m_arguments.empty();
    m_arguments = std::move(arguments);
    if (Assign(m_key, key, &Label::textKeyChanged)) {
        Event<>& languageChanged = TextSource::Instance().OnLanguageChanged;
        // Removed first even when another key follows, so that going from one key to another
        // leaves a single registration.
        languageChanged.Remove(this, &Label::Translate);
        if (!key.isEmpty())
            languageChanged.Add(this, &Label::Translate);
    } else if (!argumentsChange) {
        // Same key, and no arguments before or now: a text that `SetText` stored under the empty
        // key stays.
        return;
    }
    Translate();
}

void Label::Translate()
{
    Guarded("Text lookup", [this] {
        std::string line = m_key.isEmpty() ? "" : TextSource::Instance().Line(TextKey());
        if (!m_arguments.empty())
            line = FormatList(line, m_arguments);
        Assign(m_text, QString::fromStdString(line), &Label::textChanged);
    });
}

QString Label::Markup() const
{
    return m_rich ? ToSafeStyledText(m_text) : m_text;
}

QFont Label::Font() const
{
    QFont font = Typeface();
    font.setPixelSize(std::max(m_fontSize, 1));
    font.setWeight(static_cast<QFont::Weight>(m_fontWeight));
    font.setItalic(m_italic);
    return font;
}

void Label::SetOverflow(Overflow overflow)
{
    Assign(m_overflow, overflow, &Label::overflowChanged);
    if (overflow == Overflow::ResizeFreely)
        resetWidth();
    if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight)
        resetHeight();
}

QSizeF Label::PrintedSize()
{
    // Without this the printer could still report the size of an earlier layout.
    SettleLayoutAround(*this);
    return {printer->property("contentWidth").toReal(), printer->property("contentHeight").toReal()};
}

float Label::AdvanceOf(const std::string& text) const
{
    QFont font = Font();
    font.setKerning(false);
    return static_cast<float>(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)));
}

} // namespace orbisk
