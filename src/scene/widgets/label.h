#pragma once

#include "platform/text/format.h"
#include "scene/widgets/widget.h"

#include <QFont>

namespace orbisk {

/// Text. It is plain, whatever it holds, unless `rich` is set (see rich_text.h). `Label` in QML gives it its look.
class Label : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString textKey MEMBER m_key WRITE AssignKey NOTIFY textKeyChanged)
    Q_PROPERTY(bool rich MEMBER m_rich NOTIFY textChanged)
    Q_PROPERTY(QString markup READ Markup NOTIFY textChanged)
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY fontChanged)
    Q_PROPERTY(int fontWeight MEMBER m_fontWeight NOTIFY fontChanged)
    Q_PROPERTY(bool italic MEMBER m_italic NOTIFY fontChanged)
    Q_PROPERTY(QFont font READ Font NOTIFY fontChanged)
    Q_PROPERTY(Alignment alignment MEMBER m_alignment NOTIFY alignmentChanged)
    Q_PROPERTY(Overflow overflow MEMBER m_overflow NOTIFY overflowChanged)

public:
    // Unscoped, or in QML `Label.Center` would find the `Center` that every item has for its pivot.
    enum Alignment { Automatic, Left, Center, Right, Justified };
    Q_ENUM(Alignment)

    enum Overflow {
        /// Wraps at the label's width; the height follows the text.
        ResizeHeight,
        /// Never wraps; width and height follow the text.
        ResizeFreely,
        /// Makes the type smaller until the text fits the label.
        ShrinkContent,
        /// One line, which ends in an ellipsis when it is too long.
        Elide,
    };
    Q_ENUM(Overflow)

    explicit Label(QQuickItem* parent = nullptr);

    std::string Text() const { return m_text.toStdString(); }
    /// Drops the key, so that a change of language leaves this text alone.
    void SetText(const std::string& text);

    std::string TextKey() const { return m_key.toStdString(); }
    /// Shows the key's line from the `TextSource`, now and after every change of language.
    void SetTextKey(const std::string& key) { Bind(QString::fromStdString(key), {}); }
    /// The same, with "{0}", "{1}"... of the line filled in from `arguments` in every language:
    /// `label.SetTextKey("Score", {points, best})`.
    void SetTextKey(const std::string& key, std::vector<FormatArgument> arguments)
    {
        Bind(QString::fromStdString(key), std::move(arguments));
    }

    void SetRich(bool rich) { Assign(m_rich, rich, &Label::textChanged); }

    QFont Font() const;
    int FontSize() const { return m_fontSize; }
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);

    /// The size of the text as it is printed now.
    QSizeF PrintedSize();
    /// The width that `text` would take on one line: the sum of its characters' advances, without kerning.
    float AdvanceOf(const std::string& text) const;

Q_SIGNALS:
    void textChanged();
    void textKeyChanged();
    void fontChanged();
    void alignmentChanged();
    void overflowChanged();

private:
    /// The item that prints the text.
    AUTHORED_REF(QQuickItem, printer)

    void AssignKey(const QString& key) { Bind(key, {}); }
    void Bind(const QString& key, std::vector<FormatArgument> arguments);
    void Translate();
    QString Markup() const;

    QString m_text;
    QString m_key;
    std::vector<FormatArgument> m_arguments;
    int m_fontSize = 18;
    int m_fontWeight = QFont::Normal;
    Alignment m_alignment = Alignment::Automatic;
    Overflow m_overflow = Overflow::ResizeHeight;
    bool m_italic = false;
    bool m_rich = false;
};

} // namespace orbisk
