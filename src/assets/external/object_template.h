#pragma once

#include "platform/json/json.h"

class QQuickItem;

namespace orbisk {

class SceneObject;

/// Makes the scene objects that a template from a bundle describes, under `parent`:
///
///     {"kind": "Item", "name": "Sign", "width": 200, "height": 80, "children": [
///         {"kind": "Sprite", "spriteName": "000_default", "width": 64, "height": 64},
///         {"kind": "Label", "text": "Welcome", "x": 72}]}
///
/// Only these kinds and the values "name", "x", "y", "z", "width", "height", "rotation", "scale", "opacity",
/// "active", "spriteName" (Sprite) and "text" (Label, plain) are accepted, so that downloaded content can never bring
/// code or markup along. Throws FormatError for anything else, before anything is made.
SceneObject& InstantiateTemplate(const Json& description, QQuickItem& parent);

} // namespace orbisk
