/*
 * Maps colour themes to and from named JSON fields and builds the built-in palettes. One table,
 * SLOTS, drives both: ColorItem::MapFields walks it for the keys, and BuiltIn walks it for the
 * starting colours. A colour missing from the table is neither mapped nor given a built-in value.
 */
#include "hub/shell/themes/color_item.h"

namespace orbisk {
namespace {

constexpr QRgb WHITE = qRgb(255, 255, 255);
constexpr QRgb SELECTED = qRgb(255, 255, 128);
constexpr QRgb SHADE = qRgba(0, 0, 0, 70);
constexpr QRgb GREEN = qRgb(0, 250, 50);
constexpr QRgb INK = qRgba(0, 0, 0, 160);
// Fully transparent black, a placeholder that BuiltIn has to overwrite.
constexpr QRgb OWN = 0;

struct Slot {
    const char* key;
    JsonColor32 ColorItem::*member;
    /// `OWN` where the built-in themes differ.
    QRgb builtIn;
};

// The keys are the field names of the colour document, so renaming one breaks the reading of
// documents already written. A new row marked OWN also needs its own assignment in BuiltIn.
constexpr Slot SLOTS[] = {
    {"Main", &ColorItem::main_color, OWN},
    {"MainSelect", &ColorItem::main_select_color, SELECTED},
    {"MainAdd_1", &ColorItem::main_add_1_color, SHADE},
    {"MainAdd_2", &ColorItem::main_add_2_color, GREEN},
    {"MainAdd_3", &ColorItem::main_add_3_color, WHITE},
    {"MainLabel_1", &ColorItem::main_label_1_color, INK},
    {"MainLabel_2", &ColorItem::main_label_2_color, WHITE},
    {"MainIcon_1", &ColorItem::main_icon_1_color, WHITE},
    {"MainIcon_2", &ColorItem::main_icon_2_color, WHITE},
    {"MainButton", &ColorItem::main_button_1_color, WHITE},
    {"Sub", &ColorItem::sub_color, OWN},
    {"SubSelect", &ColorItem::sub_select_color, SELECTED},
    {"SubAdd_1", &ColorItem::sub_add_1_color, SHADE},
    {"SubAdd_2", &ColorItem::sub_add_2_color, GREEN},
    {"SubAdd_3", &ColorItem::sub_add_3_color, WHITE},
    {"SubLabel_1", &ColorItem::sub_label_1_color, INK},
    {"SubLabel_2", &ColorItem::sub_label_2_color, INK},
    {"SubIcon_1", &ColorItem::sub_icon_1_color, WHITE},
    {"SubIcon_2", &ColorItem::sub_icon_2_color, OWN},
    {"SubL1Icon", &ColorItem::sub_limit_open_icon_color, qRgb(50, 255, 50)},
    {"SubL1Label", &ColorItem::sub_limit_open_label_color, WHITE},
    {"SubL2Icon", &ColorItem::sub_limit_close_icon_color, qRgb(255, 50, 50)},
    {"SubL2Label", &ColorItem::sub_limit_close_label_color, WHITE},
};

} // namespace

void JsonColor32::MapFields(const qel3::JsonFields& fields)
{
    // Each channel starts from its present value, so one that Required leaves alone comes back
    // unchanged. The mask keeps the low 8 bits and so the range that QColor accepts: 300 becomes
    // 44, and -1 becomes 255.
    const auto channel = [row = fields.Since(0)](const char* key, int value) {
        row.Required(key, value);
        return value & 0xFF;
    };
    // Braces evaluate their arguments from left to right, so the channels are mapped in the order
    // R, G, B, A.
    m_color = QColor{channel("R", m_color.red()), channel("G", m_color.green()), channel("B", m_color.blue()),
                     channel("A", m_color.alpha())};
}

ColorItem ColorItem::BuiltIn(const QColor& main, const QColor& sub)
{
    ColorItem theme;
    // fromRgba keeps the alpha, which the QColor constructor for a QRgb would drop: SHADE stays at
    // alpha 70 instead of turning opaque.
    for (const Slot& slot : SLOTS)
        (theme.*slot.member).SetColor(QColor::fromRgba(slot.builtIn));
    // These three are the rows marked OWN. They must follow the loop, which would otherwise reset
    // them to transparent.
    theme.main_color.SetColor(main);
    theme.sub_color.SetColor(sub);
    theme.sub_icon_2_color.SetColor(main);
    return theme;
}

void ColorItem::MapFields(const qel3::JsonFields& fields)
{
    for (const Slot& slot : SLOTS)
        fields.Since(0).Required(slot.key, this->*slot.member);
}

void RootSubjectColorItem::MapFields(const qel3::JsonFields& fields)
{
    fields.Since(0).Required("Id", m_root_subject_id);
    fields.Since(0).Required("ColorItem", m_item);
}

} // namespace orbisk
