#pragma once

#include "ui/generic_panels/generic_element.h"

namespace orbisk {

/// What an options panel asks of the setters within it.
class IGenericOptionsPanelSettable {
public:
    virtual ~IGenericOptionsPanelSettable() = default;

    /// Loads the option into the setter and its widget, each time the panel opens.
    virtual void Initialize() = 0;
    virtual void ApplyChanges() = 0;
};

struct SettableValueChangedArgs {
    Ref<IGenericOptionsPanelSettable> Settable;
};

/// An element that edits one option.
template <class T>
class GenericOptionsPanelSettable : public AbstractGenericElement, public IGenericOptionsPanelSettable {
public:
    virtual T Value() const { return m_value; }
    virtual void SetValue(T value) { m_value = value; }

protected:
    /// The value that all instances of the class `Setter` show and edit, such as a plus and a minus button.
    template <class Setter>
    static T& SharedValue()
    {
        struct Shared {
            T value{};
        };
        return Runtime::Get<Shared>().value;
    }

    T m_value{};
};

/// Logs an error if an authored reference is missing.
bool IsAuthored(const void* reference, std::string_view name);

/// Which way a button moves its option: `direction: StepDirection.Decrease`.
namespace StepDirection {
Q_NAMESPACE
QML_ELEMENT

enum Way { Increase, Decrease };
Q_ENUM_NS(Way)
} // namespace StepDirection

/// The neighbour of `index` among `count` values; the ends stay where they are.
int Stepped(int index, StepDirection::Way way, int count);

} // namespace orbisk
