#pragma once

#include <QAbstractListModel>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

/// A place on the screen, in pixels from the top left of the screen's area.
struct GuiRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GuiRect&) const = default;
};

/// The rows of a screen that draws itself anew every frame: labels, buttons and text fields, in a column or at fixed
/// places. The view shows the rows and hands clicks and edits back, and the next frame's drawing answers them.
///
///     gui.Begin();
///     gui.TextField(m_name);
///     if (gui.Button("Send", !m_name.empty())) Send();
///     gui.End();
class ImmediateGui final : public QAbstractListModel {
    Q_OBJECT
    /// Whether any row has a place of its own; the column then keeps to the left of them.
    Q_PROPERTY(bool hasFixed READ HasFixed NOTIFY hasFixedChanged)

public:
    enum class Kind { Label, Button, Field, Password };
    enum class Tone { Plain, Danger };

    void Begin();
    void End();

    /// The controls drawn after this are enabled or not: `GUI.enabled` of the frame.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void Label(std::string text, std::optional<GuiRect> at = {}, Tone tone = Tone::Plain);
    /// True once, on the frame after the button was clicked.
    bool Button(std::string caption, std::optional<GuiRect> at = {});
    void TextField(std::string& value);
    void PasswordField(std::string& value, char mask);

    bool HasFixed() const { return m_hasFixed; }

    Q_INVOKABLE void Click(int row);
    Q_INVOKABLE void Edit(int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void hasFixedChanged();

private:
    struct Row {
        Kind kind = Kind::Label;
        std::string text;
        bool enabled = true;
        std::optional<GuiRect> at;
        Tone tone = Tone::Plain;
        char mask = 0;
        bool operator==(const Row&) const = default;
    };

    void Add(Row row);

    std::vector<Row> m_rows;
    std::vector<Row> m_drawing;
    bool m_enabled = true;
    std::optional<int> m_clicked;
    std::map<int, std::string> m_edits;
    std::optional<int> m_frameClick;
    std::map<int, std::string> m_frameEdits;
    bool m_hasFixed = false;
};

} // namespace orbisk
