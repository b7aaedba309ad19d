#pragma once

#include <QPointF>

class QQuickItem;
class QQuickWindow;

namespace orbisk {

class SceneObject;

/// The object of the frontmost item that takes the pointer at a place in the world, by the rules of Qt's own delivery:
/// hidden, disabled and clipped items do not count.
SceneObject* HitTest(QQuickItem& root, QPointF worldPoint);

/// The text field that has the keyboard, or null.
QQuickItem* FocusedTextInput(const QQuickWindow& window);

} // namespace orbisk
