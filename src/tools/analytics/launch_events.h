#pragma once

#include "core/analytics/analytics_events.h"

// The events that this tier raises or offers, beside the core's sign-in and purchase events.

namespace orbisk::qel3 {

/// Labelled with the technical name of the application that started this one, read afresh at every send; empty when
/// the start parameters hold none.
class LaunchEvent : public AbstractEvent {
public:
    std::string EventName() const override { return "Launch"; }
    std::string EventCategory() const override { return "General"; }

protected:
    AnalyticsHit Hit() const override;
};

/// Sent once per device: the first send stores the preference `FirstLaunchKey`, and later ones send nothing.
class FirstLaunchEvent final : public LaunchEvent {
public:
    static constexpr const char* FirstLaunchKey = "launched";

    std::string EventName() const override { return "FirstLaunch"; }
    void Send(IAnalyticsProvider& provider) const override;
};

/// Valued 1 for a finished tutorial and 0 for a skipped one.
class CompletedTutorialEvent final : public AbstractEvent {
public:
    CompletedTutorialEvent(std::string tutorialName, bool wasSkipped)
        : TutorialName(std::move(tutorialName)), WasSkipped(wasSkipped)
    {}

    std::string EventName() const override { return "CompletedTutorial"; }
    std::string EventCategory() const override { return "General"; }

    std::string TutorialName;
    bool WasSkipped;

private:
    AnalyticsHit Hit() const override { return {EventName(), EventCategory(), TutorialName, WasSkipped ? 0 : 1}; }
};

class AchievedLevelEvent final : public AbstractEvent {
public:
    explicit AchievedLevelEvent(int level) : Level(level) {}

    std::string EventName() const override { return "AchievedLevel"; }
    std::string EventCategory() const override { return "General"; }

    int Level;

private:
    AnalyticsHit Hit() const override { return {EventName(), EventCategory(), std::to_string(Level), Level}; }
};

class UnlockedAchievementEvent final : public AbstractEvent {
public:
    UnlockedAchievementEvent(std::string achievementName, int starsCount)
        : AchievementName(std::move(achievementName)), StarsCount(starsCount)
    {}

    std::string EventName() const override { return "UnlockedAchievement"; }
    std::string EventCategory() const override { return "General"; }

    std::string AchievementName;
    int StarsCount;

private:
    AnalyticsHit Hit() const override { return {EventName(), EventCategory(), AchievementName, StarsCount}; }
};

} // namespace orbisk::qel3
