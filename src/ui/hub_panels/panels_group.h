#pragma once

#include "scene/objects/ref.h"

#include <string>
#include <vector>

namespace orbisk {

class HUDBasePanel;

/// Hub panels that show and hide together, in the order in which they were added.
class PanelsGroup {
public:
    explicit PanelsGroup(std::string name) : Name(std::move(name)) {}

    std::string Name;

    /// A member is not added again.
    void Add(HUDBasePanel& panel);
    bool IsEmpty() const { return m_panels.empty(); }
    void Show() const;
    void Hide() const;

private:
    std::vector<Ref<HUDBasePanel>> m_panels;
};

} // namespace orbisk
