#pragma once

#include "core/loading/data_item.h"
#include "core/loading/preparer.h"

namespace orbisk::qel3 {

/// The part of `CompositeItem<T>` that does not depend on `T`.
class CompositeItemBase : public DataItemBase {
protected:
    /// Ends the load when the downloadables that `partOf` gives for `sources` are all ready, or at the first failure.
    template <class Source, class PartOf>
    void LoadAll(const std::vector<Source>& sources, PartOf partOf)
    {
        const unsigned generation = LoadGeneration();
        const auto isRunning = [this, generation] { return generation == LoadGeneration() && IsLoading(); };
        // This call counts as a part, so that one which is there already cannot end the whole.
        const auto onEnded = [this, isRunning,
                              left = std::make_shared<std::size_t>(sources.size() + 1)](bool isLoaded) {
            if (isRunning() && (!isLoaded || --*left == 0))
                SetIsReady(isLoaded);
        };
        for (const Source& source : sources) {
            if (isRunning())
                Preparer(partOf(source)).Prepare({this, [onEnded] { onEnded(true); }}, {this, [onEnded] {
                                                                                            onEnded(false);
                                                                                        }});
        }
        onEnded(true);
    }
};

/// A data item whose answer names further downloadables, without which it is not complete.
template <class T>
class CompositeItem : public Downloadable<T, CompositeItemBase> {};

} // namespace orbisk::qel3
