#pragma once

#include <QPointF>

class QQuickItem;
class QQuickWindow;

namespace orbisk {

class SceneObject;

/// The object of the frontmost item that takes the pointer at a place in the world, by the rules of Qt's own delivery:
/// hidden, disabled and clipped items do not count.
SceneObject* HitTest(QQuickItem& root, QPointF worldPoint);

/// Whether the pupil can get at `item`: it is shown, switched on, in no panel on its way out, and not covered by
/// anything that takes the pointer. An item scrolled out of its view counts when its view is not covered.
bool IsReachable(const QQuickItem& item);

/// Whether the keyboard may stay with `item`: it is reachable, or what lies over it keeps the keyboard where it is, as
/// the on-screen keyboard does for the field that it types into.
bool MayKeepKeyboard(const QQuickItem& item);

/// The next reachable item of the window's Tab chain after `from` (before it, going backwards) that lies within
/// `within`, or null. From the window's root item it is the first, or the last.
QQuickItem* NextReachableInFocusChain(QQuickItem& from, bool forward, const QQuickItem* within = nullptr);

/// The text field that has the keyboard, or null.
QQuickItem* FocusedTextInput(const QQuickWindow& window);

} // namespace orbisk
