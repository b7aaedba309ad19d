#include "tools/examples/immediate_gui.h"

#include <algorithm>
#include <utility>

namespace orbisk {
namespace {

enum Role { KindRole = Qt::UserRole, TextRole, EnabledRole, FixedRole, XRole, YRole, WidthRole, HeightRole, ToneRole };

} // namespace

void ImmediateGui::Begin()
{
    m_drawing.clear();
    m_enabled = true;
    // Taken now, so that a frame that throws half-way does not see the same click again in the next one.
    m_frameClick = std::exchange(m_clicked, std::nullopt);
    m_frameEdits = std::exchange(m_edits, {});
}

void ImmediateGui::End()
{
    const bool hasFixed = std::ranges::any_of(m_drawing, [](const Row& row) { return row.at.has_value(); });
    if (hasFixed != m_hasFixed) {
        m_hasFixed = hasFixed;
        Q_EMIT hasFixedChanged();
    }
    // The rows that kept their kind and place keep their delegates, so that a field being typed in keeps its focus
    // and a button being pressed its press while lines are added below them.
    const auto sameKinds = [](const Row& a, const Row& b) { return a.kind == b.kind && a.at == b.at; };
    const std::size_t kept =
        static_cast<std::size_t>(std::ranges::mismatch(m_rows, m_drawing, sameKinds).in1 - m_rows.begin());
    for (std::size_t i = 0; i < kept; ++i) {
        if (m_rows[i] == m_drawing[i])
            continue;
        m_rows[i] = std::move(m_drawing[i]);
        const QModelIndex changed = index(static_cast<int>(i));
        Q_EMIT dataChanged(changed, changed);
    }
    if (kept < m_rows.size()) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(m_rows.size()) - 1);
        m_rows.resize(kept);
        endRemoveRows();
    }
    if (kept < m_drawing.size()) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(m_drawing.size()) - 1);
        m_rows.insert(m_rows.end(), std::make_move_iterator(m_drawing.begin() + static_cast<std::ptrdiff_t>(kept)),
                      std::make_move_iterator(m_drawing.end()));
        endInsertRows();
    }
}

void ImmediateGui::Add(Row row)
{
    row.enabled = m_enabled;
    m_drawing.push_back(std::move(row));
}

void ImmediateGui::Label(std::string text, std::optional<GuiRect> at, Tone tone)
{
    Add({.kind = Kind::Label, .text = std::move(text), .at = at, .tone = tone});
}

bool ImmediateGui::Button(std::string caption, std::optional<GuiRect> at)
{
    const int row = static_cast<int>(m_drawing.size());
    // A click counts only for the button that was there when it was clicked.
    const bool clicked = m_enabled && m_frameClick == row && row < static_cast<int>(m_rows.size()) &&
                         m_rows[static_cast<std::size_t>(row)].kind == Kind::Button &&
                         m_rows[static_cast<std::size_t>(row)].text == caption;
    Add({.kind = Kind::Button, .text = std::move(caption), .at = at});
    return clicked;
}

void ImmediateGui::TextField(std::string& value)
{
    const int row = static_cast<int>(m_drawing.size());
    if (const auto edit = m_frameEdits.find(row); edit != m_frameEdits.end() && m_enabled)
        value = edit->second;
    Add({.kind = Kind::Field, .text = value});
}

void ImmediateGui::PasswordField(std::string& value, char mask)
{
    const int row = static_cast<int>(m_drawing.size());
    if (const auto edit = m_frameEdits.find(row); edit != m_frameEdits.end() && m_enabled)
        value = edit->second;
    Add({.kind = Kind::Password, .text = value, .mask = mask});
}

void ImmediateGui::Click(int row)
{
    m_clicked = row;
}

void ImmediateGui::Edit(int row, const QString& text)
{
    m_edits[row] = text.toStdString();
}

int ImmediateGui::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ImmediateGui::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const GuiRect at = row.at.value_or(GuiRect{});
    switch (role) {
    case KindRole:
        return static_cast<int>(row.kind);
    case TextRole:
        return QString::fromStdString(row.text);
    case EnabledRole:
        return row.enabled;
    case FixedRole:
        return row.at.has_value();
    case XRole:
        return at.x;
    case YRole:
        return at.y;
    case WidthRole:
        return at.width;
    case HeightRole:
        return at.height;
    case ToneRole:
        return static_cast<int>(row.tone);
    default:
        return {};
    }
}

QHash<int, QByteArray> ImmediateGui::roleNames() const
{
    return {{KindRole, "rowKind"},   {TextRole, "rowText"},     {EnabledRole, "rowEnabled"},
            {FixedRole, "rowFixed"}, {XRole, "rowX"},           {YRole, "rowY"},
            {WidthRole, "rowWidth"}, {HeightRole, "rowHeight"}, {ToneRole, "rowTone"}};
}

} // namespace orbisk
