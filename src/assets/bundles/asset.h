#pragma once

#include "platform/crypto/bytes.h"
#include "platform/json/json.h"

#include <QImage>

#include <memory>
#include <string>

namespace orbisk {

class SpriteAtlas;

/// One thing that was loaded from a bundle. A kind without a class of its own is a `BinaryAsset`.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

using AssetPtr = std::shared_ptr<Asset>;

/// An asset that is nothing but its decoded value.
template <class T>
class ValueAsset final : public Asset {
public:
    explicit ValueAsset(T value) : m_value(std::move(value)) {}

    const T& Value() const { return m_value; }

private:
    T m_value;
};

using AtlasAsset = ValueAsset<std::shared_ptr<const SpriteAtlas>>;
using TextureAsset = ValueAsset<QImage>;
using TextAsset = ValueAsset<std::string>;
using BinaryAsset = ValueAsset<Bytes>;
/// A declarative description of scene objects: kinds, values and children, never code. See `InstantiateTemplate`.
using TemplateAsset = ValueAsset<Json>;

} // namespace orbisk
