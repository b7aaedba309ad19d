/*
 * Drives a QML scene as a test sees it: loads content, finds items by path or text, waits for them
 * and takes pictures. The searches walk the item tree afresh from the scene's root, so they follow
 * whatever the last frame left there. Time moves through the test's Step and RunUntil, while
 * BeforeFrame and AfterFrame let Qt catch up around a frame. The window's content stays
 * transparent except during a grab, and waits, actions and grabs also check for missing texts.
 */
#include "support/scene/scene_driver.h"

#include "scene/input/pointer_router.h"
#include "scene/objects/templates.h"
#include "scene/pictures/picture.h"
#include "scene/widgets/modal.h"
#include "support/runtime_test.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace orbisk::test {
namespace {

/// Whether a tap on the item, or on a dialog within it, would go by as the second of a quick pair.
bool LetsATapGoBy(QQuickItem* item)
{
    SceneObject* object = SceneObject::Enclosing(item);
    // Covers two answers: an item outside any scene object gives false, and an object that would
    // itself ignore the tap gives true.
    if (!object || IsMeantForWhatWentBefore(object))
        return object != nullptr;
    const auto within = object->FindAllInChildren<Modal>();
    return std::ranges::any_of(within, [](const Modal* dialog) { return IsMeantForWhatWentBefore(dialog); });
}

/// Back to front, parents first.
void CollectItems(QQuickItem& parent, std::vector<QQuickItem*>& items)
{
    // The sort is stable because siblings of equal z are drawn in the order they were declared.
    // Children A, B and C with z 1, 0 and 0 come out as B, C, A.
    QList<QQuickItem*> children = parent.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (!Ref(child))
            continue;
        items.push_back(child);
        CollectItems(*child, items);
    }
}

std::vector<QQuickItem*> AllItems()
{
    std::vector<QQuickItem*> items;
    CollectItems(Scene::Instance().Root(), items);
    return items;
}

// Climbs from the item to the scene's root, and one hidden or fully transparent ancestor is enough
// for false. The root itself is not examined, so the zero opacity that Window sets on the window's
// content does not make everything count as unseen. Null, or an item that is not under the root,
// gives false.
bool CanBeSeen(const QQuickItem* item)
{
    for (; item && item != &Scene::Instance().Root(); item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return item != nullptr;
}

// The last name must be the item's own; the others must occur in order among its ancestors, with
// gaps allowed. "Shop/Buy" thus matches a Buy within a Panel within Shop. `names` is a copy, since
// matching uses it up.
bool HasPath(const QQuickItem* item, QStringList names)
{
    if (item->objectName() != names.takeLast())
        return false;
    for (item = item->parentItem(); item && !names.empty(); item = item->parentItem()) {
        if (item->objectName() == names.last())
            names.removeLast();
    }
    return names.empty();
}

std::string VisibleTextOf(const QQuickItem& item)
{
    const bool isText = item.inherits("QQuickText") || item.inherits("QQuickTextEdit");
    if ((!isText && !item.inherits("QQuickTextInput")) || !CanBeSeen(&item))
        return {};
    // An input field is read by its displayText, so a masked password is found as its mask and not
    // as what was typed.
    return item.property(isText ? "text" : "displayText").toString().toStdString();
}

QQuickItem* TryFindText(std::string_view fragment)
{
    const auto items = AllItems();
    // From the front backwards, so that of several matches the one drawn last wins, such as a
    // dialog's text over the page behind it.
    for (QQuickItem* item : std::views::reverse(items)) {
        if (VisibleTextOf(*item).find(fragment) != std::string::npos)
            return item;
    }
    return nullptr;
}

/// Off screen, OpenGL's own surface does not follow a resize, so there the picture is drawn into a texture.
QImage GrabWhole(QQuickWindow& window)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return window.grabWindow().copy();

    // This merely asks for the picture. Drawing the frame in grabWindow is what fills it in, and
    // the image that call returns is dropped.
    const auto grab = window.contentItem()->grabToImage();
    window.grabWindow();
    return grab->image();
}

} // namespace

SceneDriver::SceneDriver(RuntimeTest& test) : m_test(test), m_qt(test.GetClock())
{
    Window();
}

SceneDriver::~SceneDriver()
{
    if (m_window)
        ExpectNoMissingTexts();
    // While warnings are still being recorded.
    if (const auto scene = Runtime::Find<Scene>())
        scene->Close();
}

QQuickWindow& SceneDriver::Window()
{
    if (!m_window) {
        m_window = &Scene::Instance().Window();
        // Qt lays items out only as part of drawing a frame. A transparent tree gets its layout and its input as
        // usual but costs nothing to draw, which is what lets a test run thousands of frames.
        m_window->contentItem()->setOpacity(0);
        m_window->show();
        m_window->requestActivate();
        m_qt.Advance();
    }
    return *m_window;
}

void SceneDriver::BeforeFrame()
{
    Window();
    m_qt.Advance();
}

void SceneDriver::AfterFrame()
{
    m_qt.Advance();
    LayOut();
}

void SceneDriver::LayOut()
{
    // Sent and not posted, so the window draws, and with that lays out its items, before this
    // returns.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &request);
}

SceneObject& SceneDriver::Load(std::string_view content)
{
    Scene& scene = Scene::Instance();
    // The engine owns the component, so it outlives this call.
    auto* source = new QQmlComponent(&scene.Engine(), &scene.Engine());
    // The closing brace stands on a line of its own, so that content ending in a // comment does
    // not swallow it.
    const std::string text = fmt::format(
        "import QtQuick; import QtQuick.Layouts; import Orbisk; SceneObject {{ anchors.fill: parent; {}\n}}", content);
    source->setData(QByteArray::fromStdString(text), QUrl("qrc:/tests/snippet"));
    if (!source->isReady())
        throw std::runtime_error(source->errorString().toStdString());

    SceneObject& top = Instantiate(Template(source), scene.Root());
    LayOut();
    // A step of no length: a frame runs, but the clock stands still.
    m_test.Step();
    return top;
}

void SceneDriver::LoadScene(std::string name)
{
    Scene::Instance().LoadNow(std::move(name));
    LayOut();
    m_test.Step();
}

QQuickItem* SceneDriver::TryFind(std::string_view path)
{
    const QStringList names = QString::fromStdString(std::string(path)).split('/');
    std::vector<QQuickItem*> matches = AllItems();
    std::erase_if(matches, [&](const QQuickItem* item) { return !HasPath(item, names); });
    // A visible match comes before a hidden one of the same path. With none visible the first
    // hidden one is given, so a test can still inspect it.
    const auto seen = std::ranges::find_if(matches, CanBeSeen);
    if (seen != matches.end())
        return *seen;
    return matches.empty() ? nullptr : matches.front();
}

void SceneDriver::ThrowNotFound(std::string_view what)
{
    throw std::runtime_error(fmt::format("The scene has no \"{}\" of the kind asked for", what));
}

QQuickItem& SceneDriver::FindText(std::string_view fragment)
{
    QQuickItem* item = TryFindText(fragment);
    if (!item)
        throw std::runtime_error(
            fmt::format("\"{}\" is not among {}", fragment, testing::PrintToString(VisibleTexts())));
    return *item;
}

bool SceneDriver::IsShown(std::string_view path)
{
    return CanBeSeen(TryFind(path));
}

std::vector<std::string> SceneDriver::VisibleTexts()
{
    std::vector<std::string> texts;
    for (const QQuickItem* item : AllItems()) {
        if (std::string text = VisibleTextOf(*item); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

bool SceneDriver::Shows(std::string_view fragment)
{
    return TryFindText(fragment) != nullptr;
}

bool SceneDriver::WaitUntil(const std::function<bool()>& condition)
{
    const bool holds = m_test.RunUntil(condition, FRAME);
    if (!holds)
        std::cerr << "The screen shows " << testing::PrintToString(VisibleTexts()) << '\n';
    ExpectNoMissingTexts();
    return holds;
}

bool SceneDriver::WaitForShown(std::string_view path)
{
    // Being visible is not enough: a tap right after the item came in could be ignored as the tail
    // of an earlier one. IsShown goes first because it is false when nothing matches, so the
    // second test gets an item.
    return WaitUntil([&] { return IsShown(path) && !LetsATapGoBy(TryFind(path)); });
}

bool SceneDriver::WaitForHidden(std::string_view path)
{
    return WaitUntil([&] { return !IsShown(path); });
}

bool SceneDriver::WaitForText(std::string_view fragment)
{
    return WaitUntil([&] { return Shows(fragment); });
}

bool SceneDriver::WaitForDecodedPictures()
{
    // The worker takes pictures in the order asked, so this one comes last.
    bool isLastHandedOver = false;
    DecodePictureLater({}, Callback<const QImage&>::Unowned([&](const QImage&) { isLastHandedOver = true; }));
    return WaitUntil([&] { return isLastHandedOver; });
}

void SceneDriver::Resize(int width, int height)
{
    Window().resize(width, height);
    FinishAction();
}

void SceneDriver::Rotate()
{
    // Swaps the sides, so 1280x720 becomes 720x1280.
    Resize(Window().height(), Window().width());
}

QImage SceneDriver::Grab()
{
    QQuickItem& content = *Window().contentItem();
    // At opacity 0 the picture would come out blank. It goes back to 0 afterwards to keep the
    // following frames cheap.
    content.setOpacity(1);
    const QImage picture = GrabWhole(Window());
    content.setOpacity(0);
    ExpectNoMissingTexts();
    return picture;
}

void SceneDriver::Screenshot(std::string_view name)
{
    // Grabbed even when no folder is set, so the drawing and the check for missing texts run
    // either way.
    const QImage picture = Grab();
    if (const QString folder = qEnvironmentVariable("ORBISK_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(folder + '/' + QString::fromStdString(std::string(name)) + ".png"));
    }
}

void SceneDriver::FinishAction()
{
    m_test.Step(FRAME);
    ExpectNoMissingTexts();
}

void SceneDriver::ExpectNoMissingTexts()
{
    // Reports once per driver, as the same text would otherwise fail again at each later check.
    // Only visible texts are searched, so a missing one on a hidden page shows up when that page
    // does.
    if (const QQuickItem* item = m_reportedAMissingText ? nullptr : TryFindText("NO KEY:")) {
        ADD_FAILURE() << "A text is missing: " << VisibleTextOf(*item);
        m_reportedAMissingText = true;
    }
}

} // namespace orbisk::test
