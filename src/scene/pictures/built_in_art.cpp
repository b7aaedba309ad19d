#include "scene/pictures/built_in_art.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

// Nothing else refers to the resources, so the linker would leave them in their library. The macro needs global scope.
static void LinkArt()
{
    Q_INIT_RESOURCE(art);
}

namespace orbisk {

QString BuiltInArtFolder(const QString& name)
{
    LinkArt();
    return ":/" + name;
}

QFont Typeface()
{
    constexpr QLatin1StringView FAMILY("Inter");
    if (QGuiApplication::font().family() != FAMILY) {
        for (const QFileInfo& file : QDir(BuiltInArtFolder("fonts")).entryInfoList(QDir::Files)) {
            // Read from a file, the typeface would be copied whole onto the heap, and kept there for as long as the
            // program runs. The resources are not compressed, so the faces are read where they lie in the program,
            // and only the pages of the glyphs drawn are ever loaded.
            const QResource resource(file.filePath());
            if (resource.compressionAlgorithm() == QResource::NoCompression)
                QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                    reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
            else
                QFontDatabase::addApplicationFont(file.filePath());
        }
        QFont font(FAMILY);
        // The scene is scaled to the window, where letters fitted to whole pixels would be spaced unevenly.
        font.setHintingPreference(QFont::PreferNoHinting);
        QGuiApplication::setFont(font);
    }
    return QGuiApplication::font();
}

} // namespace orbisk
