import QtQuick
import Orbisk

// A task's status as a pill: done in green with a tick, failed in red with a cross, to do in the primary blue, and
// anything else plain. The list's cards and the task's details both show it, so they read the same.
Badge {
    property int taskStatus: 0

    tone: taskStatus === 2 ? Theme.Success : taskStatus === 3 ? Theme.Primary : taskStatus === 1 ? Theme.Danger : Theme.Neutral
    spriteName: taskStatus === 2 ? "check" : taskStatus === 1 ? "close" : ""
}
