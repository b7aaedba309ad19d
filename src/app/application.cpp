#include "app/application.h"

#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "connection/files/files_downloader.h"
#include "connection/session/session_data.h"
#include "profile/services.h"
#include "scene/objects/deferred.h"
#include "scene/pictures/built_in_art.h"
#include "scene/stage/scene.h"
#include "tools/debug/build_kind.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

constexpr std::int64_t FILES_KEPT_IN_MEMORY = 4 * 1024 * 1024;

/// Lowest tier first.
void OpenServices()
{
    qel3::OpenServices();
    OpenAppServices();
    qel3::SessionSources::Instance().gameOptions =
        Delegate<std::string()>::Unowned([] { return GameOptions::CurrentOptionsData().ToJson(); });
    // About what the pictures of a screen take, and a little more: what scrolls out and is asked for again comes back
    // from the disk or the server. At the downloader's ten megabytes, a school's lesson previews and icons filled it
    // whatever was shown.
    qel3::FilesDownloader::Instance().SetRAMCacheCapacity(FILES_KEPT_IN_MEMORY);
}

/// Qt sizes the atlas that small pictures share after the window's first size, 2048x1024 pixels (8 MiB) for 1280x720,
/// and makes it whole at the first picture. The start's pictures need far less: a picture that does not fit is drawn
/// from a texture of its own, as the large ones are anyway. Before the window is shown, so that the first frame finds
/// it; a size set in the environment stays.
void SizePictureAtlas()
{
    for (const auto& [name, pixels] : {std::pair("QSG_ATLAS_WIDTH", "1024"), std::pair("QSG_ATLAS_HEIGHT", "512")}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, pixels);
    }
}

} // namespace

void Application::Start()
{
    SizePictureAtlas();
    // Before the scene's window exists: a typeface added once it does makes the window throw away the layout and the
    // glyphs of every text at its first frame, and the application's font set then is sent to every item.
    Typeface();
    OpenServices();
    Scene::Instance().Window().setTitle("Orbisk");
    Scene::Instance().LoadNow(MAIN_SCENE);
    if (BuildKind::IsDevelopmentBuild())
        Deferred::BuildNaming("DebugTools");
}

} // namespace orbisk
