#pragma once

#include "core/json/qel3_json_object.h"

#include <QColor>

namespace orbisk {

/// A colour of four 8-bit channels. It converts to the `QColor` that widgets take.
class JsonColor32 : public qel3::QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }
    operator QColor() const { return m_color; }

private:
    void MapFields(const qel3::JsonFields& fields) override;

    QColor m_color{0, 0, 0, 0};
};

/// The colours of one root subject: "main" for itself, "sub" for the subjects within it.
class ColorItem : public qel3::QEL3JsonObject {
public:
    /// The palette that all built-in themes share, around the two colours that tell them apart.
    static ColorItem BuiltIn(const QColor& main, const QColor& sub);

    int SerializatorVersion() const override { return 0; }

    JsonColor32 main_color, main_select_color;
    JsonColor32 main_add_1_color, main_add_2_color, main_add_3_color;
    JsonColor32 main_label_1_color, main_label_2_color;
    JsonColor32 main_icon_1_color, main_icon_2_color;
    JsonColor32 main_button_1_color;

    JsonColor32 sub_color, sub_select_color;
    JsonColor32 sub_add_1_color, sub_add_2_color, sub_add_3_color;
    JsonColor32 sub_label_1_color, sub_label_2_color;
    JsonColor32 sub_icon_1_color, sub_icon_2_color;
    JsonColor32 sub_limit_open_icon_color, sub_limit_open_label_color;
    JsonColor32 sub_limit_close_icon_color, sub_limit_close_label_color;

    /// Not written to JSON.
    bool is_default = false;

private:
    void MapFields(const qel3::JsonFields& fields) override;
};

/// One entry of the colour document.
class RootSubjectColorItem : public qel3::QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    int m_root_subject_id = 0;
    ColorItem m_item;

private:
    void MapFields(const qel3::JsonFields& fields) override;
};

} // namespace orbisk
