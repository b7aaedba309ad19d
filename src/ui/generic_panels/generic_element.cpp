/*
 * Links controls to the manager above them and decides whether a click reaches it. An element
 * looks up its manager when it is created and registers there; the manager keeps references that
 * turn null when the element goes. A click passes through `CanRegisterClick`, which weighs the
 * panel's visibility state against the two authored switches, and then goes to
 * `OnClickableWasClicked`.
 */
#include "ui/generic_panels/generic_element.h"

#include "platform/log.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

#include <algorithm>

namespace orbisk {

using VisibilityStates = AbstractGenericPanelManager::VisibilityStates;

std::vector<AbstractGenericElement*> IElementsManaging::RegisteredElements() const
{
    std::vector<AbstractGenericElement*> live(m_elements.begin(), m_elements.end());
    std::erase(live, nullptr);
    return live;
}

void IElementsManaging::Register(AbstractGenericElement& element)
{
    // Dropping dead references here keeps the list from growing as elements come and go.
    std::erase_if(m_elements, [](const auto& each) { return !each; });
    if (std::ranges::find(m_elements, &element, &Ref<AbstractGenericElement>::get) == m_elements.end())
        m_elements.emplace_back(&element);
}

void AbstractGenericElement::RegisterElement()
{
    SetManager(FindInParents<IElementsManaging>());
    if (Manager())
        Manager()->Register(*this);
    else
        LogError("No EscapePanel was found! Elements should always have EscapePanel in parent!");
}

void GenericClickable::OnClick()
{
    // The manager's kind is tested again because `CanRegisterClick` does not look at it when
    // clicks during transitions are switched off.
    if (!CanNotRegisterClick() && IsClickableManaging(Manager()))
        AsClickableManaging(Manager())->OnClickableWasClicked(*this);
}

bool GenericClickable::CanRegisterClick() const
{
    const auto* panel = AsAbstractGenericPanelManager(Manager());
    // A manager that is no panel has no hidden state, so this test lets its clicks through.
    if (!RegisterClicksWhenHidden && panel && panel->VisibilityState() == VisibilityStates::Hidden)
        return false;
    // With the switch on, the transition is not looked at: a click while the panel appears counts.
    if (RegisterClicksDuringManagerVisibilityTransition)
        return IsClickableManaging(Manager());
    return !ManagerInVisibilityTransitionState();
}

bool GenericClickable::ManagerInVisibilityTransitionState() const
{
    const auto* panel = AsAbstractGenericPanelManager(Manager());
    if (!panel) {
        // No panel means no transition, so the click is not held back.
        LogWarning("Manager is not typeof AbstractGenericPanelManager");
        return false;
    }
    const VisibilityStates state = panel->VisibilityState();
    if (state == VisibilityStates::NotConfigured)
        LogWarning("Manager is not typeof Manager.VisibilityState is not configured, all Transition specific checks "
                   "will be ignored.");
    return state == VisibilityStates::Appearing || state == VisibilityStates::Disappearing;
}

void RunIfMatch(const AbstractGenericElement& element, const Callback<>& action,
                std::initializer_list<const AbstractGenericElement*> collection)
{
    // Compares addresses, so null entries never match, and an element listed twice still runs the
    // action once.
    if (std::ranges::find(collection, &element) != collection.end())
        action();
}

AbstractGenericPanelManager* AsAbstractGenericPanelManager(IElementsManaging* manager)
{
    // A cross-cast from the interface to the component beside it; it gives null for a null
    // manager. A destroyed panel counts as absent.
    auto* panel = dynamic_cast<AbstractGenericPanelManager*>(manager);
    return panel && !panel->IsDestroyed() ? panel : nullptr;
}

IClickableManaging* AsClickableManaging(IElementsManaging* manager)
{
    return dynamic_cast<IClickableManaging*>(manager);
}

} // namespace orbisk
