#pragma once

#include "core/json/qel3_json_object.h"
#include "data/catalogue/curriculum/curriculum_node_interface.h"
#include "platform/errors.h"

#include <limits>
#include <memory>
#include <string>

namespace orbisk::qel3 {

/// A text that nearly every node leaves empty: a curriculum has a node for each subject in each period, and a string
/// of its own in each would be a sixth of the node.
class SeldomText {
public:
    SeldomText() = default;
    SeldomText(const SeldomText& other) : m_text(other.m_text ? std::make_unique<std::string>(*other.m_text) : nullptr)
    {}
    SeldomText& operator=(const SeldomText& other)
    {
        if (this != &other)
            Set(other.Get());
        return *this;
    }
    SeldomText(SeldomText&&) noexcept = default;
    SeldomText& operator=(SeldomText&&) noexcept = default;
    ~SeldomText() = default;

    const std::string& Get() const { return m_text ? *m_text : EMPTY; }
    void Set(std::string text) { m_text = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text)); }
    /// Reads or writes it as a required member.
    void Map(const JsonFields& fields, std::string_view key)
    {
        std::string text = Get();
        fields.Required(key, text);
        if (fields.Source())
            Set(std::move(text));
    }

private:
    inline static const std::string EMPTY;
    std::unique_ptr<std::string> m_text;
};

/// Base of the nodes of a curriculum, which is read and written as one document. Create nodes with `Make`.
/// `T` is the node's own class. It owns its sub-items: nodes of the class `SUB`, or plain records or texts, which it
/// holds by value.
template <class T, class SUB>
class CurriculumNode : public QEL3JsonObject, public virtual Owner, public virtual ICurriculumNode {
public:
    static constexpr bool HAS_SUBNODES = std::derived_from<SUB, ICurriculumNode>;
    using SubItem = std::conditional_t<HAS_SUBNODES, std::shared_ptr<SUB>, SUB>;

    int SerializatorVersion() const override { return 0; }

    int UID() const { return Checked(m_uid); }
    const std::vector<SubItem>& SubItems() const { return Checked(m_subitems); }
    void SetSubItems(std::vector<SubItem> items) { Checked(m_subitems) = std::move(items); }
    virtual bool CanAddSubitem() const = 0;

    bool IsLeaf() const override { return false; }
    std::vector<std::shared_ptr<ICurriculumNode>> Children() const override
    {
        if constexpr (HAS_SUBNODES)
            return {SubItems().begin(), SubItems().end()};
        else
            return {};
    }

protected:
    virtual const char* GetSubobjectSerializerKey() const = 0;

    /// An override starts by calling this one.
    void MapFields(const JsonFields& fields) override
    {
        QEL3JsonObject::MapFields(fields);
        fields.Required("uid", m_uid);
        fields.Required(GetSubobjectSerializerKey(), m_subitems);
        if constexpr (HAS_SUBNODES) {
            if (fields.Source()) {
                for (const SubItem& item : m_subitems)
                    item->SetParent(SharedFrom(static_cast<T*>(this)));
            }
        }
    }

private:
    std::vector<SubItem> m_subitems;
    int m_uid = std::numeric_limits<int>::min();
};

/// A node below one of the class `SUP`, which it does not keep alive.
template <class SUP, class T, class SUB>
class CurriculumNodeChild : public CurriculumNode<T, SUB> {
public:
    CurriculumNodeChild() = default;
    explicit CurriculumNodeChild(const std::shared_ptr<SUP>& parent) : m_parent(parent) {}

    /// Null once the parent is gone.
    std::shared_ptr<SUP> Parent() const { return this->Checked(m_parent).lock(); }
    void SetParent(const std::shared_ptr<SUP>& parent) { this->Checked(m_parent) = parent; }

    /// A copy of the whole branch, under the same parent.
    std::shared_ptr<T> Copy() const
    {
        const auto copy = Make<T>(Parent());
        copy->Deserialize(this->Serialize());
        return copy;
    }

protected:
    std::shared_ptr<SUP> RequireParent() const
    {
        if (auto parent = Parent())
            return parent;
        throw InvalidOperationError("The curriculum node has no parent");
    }

private:
    std::weak_ptr<SUP> m_parent;
};

} // namespace orbisk::qel3
