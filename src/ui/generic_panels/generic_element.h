#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class AbstractGenericElement;
class AbstractGenericPanelManager;
class GenericClickable;

/// A component that the elements within its object register with.
class IElementsManaging {
public:
    virtual ~IElementsManaging() = default;

    /// Those that still exist, each once, in the order in which they registered.
    std::vector<AbstractGenericElement*> RegisteredElements() const;
    void Register(AbstractGenericElement& element);

private:
    std::vector<Ref<AbstractGenericElement>> m_elements;
};

/// A manager of elements that hears their clicks.
class IClickableManaging {
public:
    virtual ~IClickableManaging() = default;
    virtual void OnClickableWasClicked(GenericClickable& clickable) = 0;
};

/// A control's link to the nearest `IElementsManaging`, on its own object or above. An override of `OnCreate` calls the
/// base.
class AbstractGenericElement : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    IElementsManaging* Manager() const { return m_manager; }
    void SetManager(IElementsManaging* manager) { m_manager = manager; }
    virtual void RegisterElement();

protected:
    void OnCreate() override { RegisterElement(); }

private:
    Ref<IElementsManaging> m_manager;
};

/// Passes the clicks of its object on to its manager: `PrimaryButton { GenericClickable { id: play } }`.
class GenericClickable : public AbstractGenericElement {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, RegisterClicksDuringManagerVisibilityTransition, true)
    AUTHORED(bool, RegisterClicksWhenHidden)

    Q_INVOKABLE void OnClick() override;
    virtual bool CanNotRegisterClick() const { return !CanRegisterClick(); }
    virtual bool CanRegisterClick() const;
    virtual bool ManagerInVisibilityTransitionState() const;
};

/// How a panel tells its buttons apart: `IsNotNullAndEqualsTo(PlayButton, clickable)`.
inline bool IsNotNullAndEqualsTo(const AbstractGenericElement* element, const AbstractGenericElement& other)
{
    return element == &other && !other.IsDestroyed();
}

/// Runs `action` if `element` is one of `collection`.
void RunIfMatch(const AbstractGenericElement& element, const Callback<>& action,
                std::initializer_list<const AbstractGenericElement*> collection);

// Null, or false, for a manager that is absent or of another kind.
AbstractGenericPanelManager* AsAbstractGenericPanelManager(IElementsManaging* manager);
IClickableManaging* AsClickableManaging(IElementsManaging* manager);

inline bool IsAbstractGenericPanelManager(IElementsManaging* manager)
{
    return AsAbstractGenericPanelManager(manager) != nullptr;
}

inline bool IsClickableManaging(IElementsManaging* manager)
{
    return AsClickableManaging(manager) != nullptr;
}

} // namespace orbisk
