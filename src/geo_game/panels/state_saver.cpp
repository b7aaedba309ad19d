/*
 * Takes a snapshot of an object tree and later compares each recorded object with its present
 * path, active state and layer. Saving replaces the whole snapshot, and checking only reads it and
 * writes to the log, so it can be repeated. The check can also run by itself on creation.
 */
#include "geo_game/panels/state_saver.h"

#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk {
namespace {

// Records the parent before its children, depth first, so the first entry is the root.
void Record(SceneObject& object, std::vector<StateSaver::ObjectState>& states)
{
    states.push_back({object.Name(), object.Path(), &object, object.IsActive(), object.cameraLayer});
    for (SceneObject* child : object.Children())
        Record(*child, states);
}

std::string LayerName(int layer)
{
    // Layer 0 gives "Default", layer 3 gives "Layer 3".
    return layer == 0 ? "Default" : fmt::format("Layer {}", layer);
}

} // namespace

void StateSaver::OnCreate()
{
    if (CheckStatesOnAwake)
        CheckStates();
}

void StateSaver::SaveStates()
{
    LogInfo("Saved hierarchy state.");
    States.clear();
    Record(Object(), States);
}

void StateSaver::CheckStates()
{
    // Without a snapshot there is nothing to compare, and not even the closing message is logged.
    if (States.empty())
        return;
    bool changed = false;
    for (const ObjectState& state : States) {
        SceneObject* object = state.Object;
        // The object is gone, so only its recorded path can name it, and the comparisons below,
        // which need it, are skipped.
        if (!object) {
            LogError(fmt::format("Missing object '{}' Skipping...", state.Hierarchy));
            changed = true;
            continue;
        }
        if (const std::string path = object->Path(); path != state.Hierarchy) {
            LogWarning(fmt::format("'{}' has changed its hierarchy!!! Now {}", state.Hierarchy, path));
            changed = true;
        }
        if (object->IsActive() != state.State) {
            LogWarning(fmt::format("'{}' has changed its state!!! Was enabled = {}", state.Hierarchy,
                                   state.State ? "True" : "False"));
            changed = true;
        }
        if (object->cameraLayer != state.Layer) {
            LogWarning(fmt::format("'{}' has changed its layer!!! Was layer = {}({})", state.Hierarchy,
                                   LayerName(state.Layer), state.Layer));
            changed = true;
        }
    }
    if (!changed)
        LogInfo("Hierarchy state did not changed.");
}

} // namespace orbisk
