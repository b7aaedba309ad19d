#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orbisk {

class SpriteAtlas;

/// What any page may read of the running hub itself, rather than of one of its flows: whether it runs inside the
/// island game, its version, the currencies of the pupil's school, the subjects' icons and its debug log. Pages that
/// need nothing else of the hub include this instead of the hub's controller. Main thread only.
class HubFacts {
public:
    /// That of the running hub; null while there is none.
    static const HubFacts* Current();

    /// The hub runs inside the island game.
    virtual bool IsTervan() const = 0;
    virtual const std::string& GetCommonHudVersion() const = 0;
    /// The language in which to read the server's texts, such as "uk".
    virtual std::string GetLanguage() const = 0;
    /// Whether the selected school's server answered when last asked.
    virtual bool IsCurrentServerReachable() const = 0;
    /// Whether the pupil's schools pay in their own currency and in crystals, as far as the hub knows yet.
    virtual bool IsSCHexist() const = 0;
    virtual bool IsDMDexist() const = 0;
    /// Null, with an error in the log, until it has arrived after a sign-in.
    virtual std::shared_ptr<const SpriteAtlas> GetIconAtlas() const = 0;
    /// Logs `AtNow(text)` if the debug switch is on.
    virtual void DebugLogNow(std::string_view text) const = 0;

protected:
    HubFacts() = default;
    ~HubFacts() = default;
};

} // namespace orbisk
