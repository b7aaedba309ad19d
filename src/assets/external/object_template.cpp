/*
 * Turns a JSON description into a tree of scene objects in two passes. Check walks the whole tree
 * first and throws at the first thing it does not accept; Make then walks it again and creates the
 * objects from the root down. Make does not repeat those tests, so it must run only on a
 * description that Check has passed.
 */
#include "assets/external/object_template.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"
#include "scene/objects/scene_object.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"

#include <array>

namespace orbisk {
namespace {

// The root has depth 0, so an object may sit up to 16 levels below it.
constexpr int MAX_DEPTH = 16;
constexpr int MAX_OBJECTS = 500;
// Both passes use this list: a name added here is accepted as a number by Check and set as a
// property of the same name by Make.
constexpr std::array GEOMETRY = {"x", "y", "z", "width", "height", "rotation", "scale", "opacity"};

/// Throws for anything that is not allowed, so that nothing is made of a bad template.
void Check(const Json& node, int depth, int& count)
{
    // One count runs through the whole tree, not one per branch: object 500 passes and object 501
    // throws.
    if (depth > MAX_DEPTH || ++count > MAX_OBJECTS)
        throw FormatError("The template is too large");
    const auto kind = Read<std::string>(node, "kind");
    if (kind != "Item" && kind != "Sprite" && kind != "Label")
        throw FormatError("The template has an object of an unknown kind: " + kind);
    for (const auto& [key, value] : AsObject(node)) {
        const bool isNumber = std::ranges::find(GEOMETRY, std::string_view(key)) != GEOMETRY.end();
        if (isNumber && !value.is_number())
            throw FormatError("The template's " + std::string(key) + " is not a number");
        const bool isText =
            key == "name" || (key == "spriteName" && kind == "Sprite") || (key == "text" && kind == "Label");
        if (isText && !value.is_string())
            throw FormatError("The template's " + std::string(key) + " is not a text");
        // What is allowed depends on the kind: "text" in a Sprite was not taken for a text above,
        // so it is refused here, as is an "active" that is not a boolean.
        if (!isNumber && !isText && key != "kind" && key != "children" && !(key == "active" && value.is_bool()))
            throw FormatError("The template's value " + std::string(key) + " is not allowed for " + kind);
    }
    if (const Json* children = FindMember(node, "children")) {
        for (const Json& child : AsArray(*children))
            Check(child, depth + 1, count);
    }
}

SceneObject& Make(const Json& node, QQuickItem& parent)
{
    const auto kind = Read<std::string>(node, "kind");
    // An object without a name is called after its kind, for example "Label".
    const std::string name = FindMember(node, "name") ? Read<std::string>(node, "name") : kind;
    SceneObject* made = nullptr;
    if (kind == "Sprite") {
        auto& sprite = SceneObject::Create<Sprite>(name, parent);
        if (const Json* spriteName = FindMember(node, "spriteName"))
            sprite.setProperty("spriteName", QString::fromStdString(As<std::string>(*spriteName)));
        made = &sprite;
    } else if (kind == "Label") {
        auto& label = SceneObject::Create<Label>(name, parent);
        if (const Json* text = FindMember(node, "text"))
            label.SetText(As<std::string>(*text));
        made = &label;
    } else {
        made = &SceneObject::Create<SceneObject>(name, parent);
    }
    for (const char* key : GEOMETRY) {
        if (const Json* value = FindMember(node, key))
            made->setProperty(key, As<double>(*value));
    }
    if (const Json* active = FindMember(node, "active"))
        made->SetActive(As<bool>(*active));
    if (const Json* children = FindMember(node, "children")) {
        // The new object is the parent of its children, so it has to exist before they are made.
        for (const Json& child : AsArray(*children))
            Make(child, *made);
    }
    return *made;
}

} // namespace

SceneObject& InstantiateTemplate(const Json& description, QQuickItem& parent)
{
    int count = 0;
    Check(description, 0, count);
    return Make(description, parent);
}

} // namespace orbisk
