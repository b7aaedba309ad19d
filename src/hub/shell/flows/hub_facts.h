#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orbisk {

class BannerManager;
class SpriteAtlas;

/// What any page may read of the running hub itself, rather than of one of its flows: whether it runs inside the
/// island game, its version, whether the server answers, the currencies of the pupil's school, the subjects' icons,
/// whether a dialog is open, and its debug log. Pages that need nothing else of the hub include this instead of the
/// hub's controller. The hub owns one; pages reach it through `Current()`. Main thread only.
class HubFacts {
public:
    explicit HubFacts(const BannerManager& hub);

    /// That of the running hub; null while there is none.
    static const HubFacts* Current();

    /// The hub runs inside the island game.
    bool IsTervan() const;
    const std::string& GetCommonHudVersion() const;
    /// The language in which to read the server's texts, such as "uk".
    std::string GetLanguage() const;
    /// Whether the selected school's server answered when last asked.
    bool IsCurrentServerReachable() const;
    /// Whether the pupil's schools pay in their own currency and in crystals, as far as the hub knows yet.
    bool IsSCHexist() const;
    bool IsDMDexist() const;
    /// Null, with an error in the log, until it has arrived after a sign-in.
    std::shared_ptr<const SpriteAtlas> GetIconAtlas() const;
    /// Whether a panel that holds the keyboard, such as a question, is showing or fading out.
    bool IsDialogOpen() const;
    /// Logs `AtNow(text)` if the debug switch is on.
    void DebugLogNow(std::string_view text) const;

private:
    const BannerManager& m_hub;
};

} // namespace orbisk
