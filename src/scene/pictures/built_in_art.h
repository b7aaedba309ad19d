#pragma once

#include <QFont>
#include <QString>

namespace orbisk {

/// The resource folder, "sprites" or "fonts", that content/sprites builds into the application.
QString BuiltInArtFolder(const QString& name);

/// The embedded typeface. The first call also makes it the application's font.
QFont Typeface();

} // namespace orbisk
