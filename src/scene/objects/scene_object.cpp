/*
 * Keeps the tree of scene objects: their activity, life cycle, components and order among
 * siblings. An object is active in the hierarchy if its own flag and that of each scene object
 * above it are set, and the topmost is the root. Changes of flag or parent go through
 * RefreshActivity, which first updates the flags of the whole subtree and then lets behaviours and
 * signals react. A new object stays out of this until BringToLife includes it, and TearDown takes
 * a tree out again.
 */
#include "scene/objects/scene_object.h"

#include "scene/objects/component.h"
#include "scene/objects/lifecycle.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

// The scene objects within a plain item take that item's place in the list, so the result keeps
// the order of the items.
void CollectChildren(const QQuickItem& item, std::vector<SceneObject*>& children)
{
    for (QQuickItem* child : item.childItems()) {
        auto* object = qobject_cast<SceneObject*>(child);
        if (!object)
            CollectChildren(*child, children);
        else if (!object->IsDestroyed())
            children.push_back(object);
    }
}

// Unlike CollectChildren, this does not look through plain items: only direct children of the same
// parent item count. The item itself is among them, unless it is destroyed.
std::vector<SceneObject*> Siblings(const QQuickItem& item)
{
    std::vector<SceneObject*> siblings;
    for (QQuickItem* each : item.parentItem() ? item.parentItem()->childItems() : QList<QQuickItem*>()) {
        if (auto* object = qobject_cast<SceneObject*>(each); object && !object->IsDestroyed())
            siblings.push_back(object);
    }
    return siblings;
}

// Qt lets a hidden field keep the keyboard.
void ReleaseKeyboardWithin(QQuickItem& hidden)
{
    QQuickItem* focused = hidden.window() ? hidden.window()->activeFocusItem() : nullptr;
    if (!focused || (focused != &hidden && !hidden.isAncestorOf(focused)))
        return;
    // Clears the focus of each item from the focused one up to and including the hidden one, so
    // that no focus scope on the way keeps its claim to the keyboard.
    for (QQuickItem* item = focused; item != hidden.parentItem(); item = item->parentItem())
        item->setFocus(false);
}

} // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent)
{
    m_object = this;
    m_tasks.SetActive(false);
    m_lifecycle->Expect(*this);
}

SceneObject::~SceneObject()
{
    // When Qt deletes an object on its own, the derived class is gone by now; components and children are still whole.
    if (!m_destroyed) {
        // Keeps itemChange from refreshing the activity of an object that is on its way out.
        m_leaving = true;
        SceneObject::TearDown();
    }
    // Components are QObject children, which the base class deletes after this body, so they must
    // not keep a pointer to the object.
    for (Component* component : m_components)
        component->m_object = nullptr;
}

SceneObject* SceneObject::Enclosing(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item))
            return object;
    }
    return nullptr;
}

void SceneObject::SetName(std::string_view name)
{
    setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

std::string SceneObject::Path() const
{
    const SceneObject* above = Parent();
    // The root's name is left out: "Play" in "Menu" directly below the root gives "Menu/Play".
    return above && !above->m_isRoot ? above->Path() + "/" + Name() : Name();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    RefreshVisibility();
    Q_EMIT activeChanged();
    // An object that has not come to life yet only stores the flag; BringToLife works out its
    // activity later.
    if (!m_hasNewcomers || m_order != 0)
        RefreshActivity();
}

void SceneObject::RefreshVisibility()
{
    const bool visible = WantsToBeVisible();
    setVisible(visible);
    if (!visible)
        ReleaseKeyboardWithin(*this);
}

void SceneObject::ReleaseKeyboard()
{
    ReleaseKeyboardWithin(*this);
}

void SceneObject::RefreshActivity()
{
    // All flags first, so that each hook sees the tree as it now is.
    const SceneObject* above = Parent();
    std::vector<SceneObject*> changed;
    // Without a scene object above, only the root counts as having an active parent, so a detached
    // tree is inactive.
    CollectActivityChanges(above ? above->m_activeInHierarchy : m_isRoot, changed);

    // A hook or signal handler may destroy objects further down the list, so they are held as Refs
    // and checked again.
    for (const Ref<SceneObject>& object : std::vector<Ref<SceneObject>>(changed.begin(), changed.end())) {
        if (!object)
            continue;
        SceneObject& live = *object;
        for (Behaviour* behaviour : live.FindComponents<Behaviour>())
            behaviour->SyncRunning();
        Q_EMIT live.activeInHierarchyChanged();
    }
}

// Stops where the flag stays the same, since everything below was derived from it. When a page is
// hidden, a child that was already switched off is not entered.
void SceneObject::CollectActivityChanges(bool isParentActive, std::vector<SceneObject*>& changed)
{
    const bool isActive = isParentActive && m_active && !m_leaving;
    if (std::exchange(m_activeInHierarchy, isActive) == isActive)
        return;
    changed.push_back(this);
    for (Behaviour* behaviour : FindComponents<Behaviour>())
        behaviour->m_tasks.SetActive(isActive);
    // Children that have not come to life are passed over, and get their flags in BringToLife.
    for (SceneObject* child : Children()) {
        if (!child->m_hasNewcomers || child->m_order != 0)
            child->CollectActivityChanges(isActive, changed);
    }
}

void SceneObject::BringToLife()
{
    // Works in three rounds over the same list: activity, creation hooks, running state. So all
    // creation hooks of the tree have had their turn before the last round syncs any behaviour.
    const auto behaviours = FindAllInChildren<Behaviour>(Inactive::Include);
    for (Behaviour* behaviour : behaviours) {
        // Picks the scene objects themselves and not their components, for a scene object is its
        // own m_object. Clearing the flag first lets a second call skip this step.
        if (SceneObject* object = behaviour->m_object;
            object == behaviour && std::exchange(object->m_hasNewcomers, false))
            object->RefreshActivity();
    }
    for (Behaviour* behaviour : behaviours)
        behaviour->Create();
    for (Behaviour* behaviour : behaviours)
        behaviour->SyncRunning();
}

void SceneObject::Attach(Component& component)
{
    // Keeps the list sorted by serial number, whatever the order in which components are attached.
    const auto place = std::ranges::upper_bound(m_components, component.m_serial, {}, &Component::m_serial);
    m_components.insert(place, &component);
    component.m_object = this;
    component.m_isListed = true;
    component.m_tasks.SetActive(m_activeInHierarchy);
}

void SceneObject::Adopt(Component& component)
{
    component.setParent(this);
    component.m_item = this;
    Attach(component);
    // The component must be attached by now, so that its creation hooks can reach the object and
    // find it in the list.
    component.Create();
    component.SyncRunning();
}

void SceneObject::TearDown()
{
    // References hold until all hooks have run, so that a parent's last hook can still reach its children and back.
    const auto behaviours = FindAllInChildren<Behaviour>(Inactive::Include);
    for (Behaviour* behaviour : behaviours)
        behaviour->RunLastHooks();
    // The flags are cleared directly and not through RefreshActivity, so activeInHierarchyChanged
    // is not emitted here.
    for (Behaviour* behaviour : behaviours) {
        behaviour->MarkDestroyed();
        if (behaviour->m_object)
            behaviour->m_object->m_activeInHierarchy = false;
    }
    // It keeps its parent item until it is deleted, since its bindings may still read `parent`.
    m_active = false;
    setVisible(false);
    ReleaseKeyboard();
    Q_EMIT activeChanged();
}

SceneObject* SceneObject::Parent() const
{
    return Enclosing(parentItem());
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    CollectChildren(*this, children);
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const auto slash = path.find('/');
    for (SceneObject* object : FindAllInChildren<SceneObject>(Inactive::Include)) {
        if (object == this || object->Name() != path.substr(0, slash))
            continue;
        // If the rest of the path is not found within this object, the search goes on with the
        // next of the same name. For "Card/Title", a first card without a title does not hide a
        // second one that has it.
        if (SceneObject* found = slash == path.npos ? object : object->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The position is read before the move and written back after it, because both the local and the
// world position depend on the parent item. An object that had no parent item keeps its plain Qt
// position instead. The new parent becomes the owner as well as the visual parent.
void SceneObject::SetParent(QQuickItem& parent, Keep keep)
{
    const bool wasPlaced = parentItem() != nullptr;
    const QVector3D position = keep == Keep::WorldPosition ? WorldPosition() : LocalPosition();
    setParent(&parent);
    setParentItem(&parent);
    if (!wasPlaced)
        return;
    if (keep == Keep::WorldPosition)
        SetWorldPosition(position);
    else
        SetLocalPosition(position);
}

int SceneObject::SiblingIndex() const
{
    const auto siblings = Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The index counts the siblings without this object. Of A, B and C, moving A to 1 leaves B and C,
// and puts A before C: B, A, C. A negative index means the first place, and one past the end the
// last.
void SceneObject::SetSiblingIndex(int index)
{
    auto others = Siblings(*this);
    std::erase(others, this);
    if (index < std::ssize(others) && !others.empty())
        stackBefore(others[std::max(index, 0)]);
    else if (!others.empty())
        stackAfter(others.back());
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // A new object gets its parent before it comes to life, and BringToLife refreshes its activity
    // then.
    if (change == ItemParentHasChanged && m_order != 0 && !m_leaving)
        RefreshActivity();
}

} // namespace orbisk
