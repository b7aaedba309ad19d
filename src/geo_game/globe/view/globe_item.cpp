#include "geo_game/globe/view/globe_item.h"

#include "geo_game/globe/globe_model.h"
#include "geo_game/globe/view/globe_node.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/input/pointer.h"
#include "scene/layout/coordinates.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr GlobeInputMethod INPUT_METHOD = GlobeInputMethod::Touch;
#else
constexpr GlobeInputMethod INPUT_METHOD = GlobeInputMethod::Mouse;
#endif

constexpr float HAIRLINE = 1;

} // namespace

glm::vec4 ToMapColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

GlobeItem::GlobeItem(QQuickItem* parent)
    : SceneObject(parent), m_model(std::make_unique<GlobeModel>(WorldData::Load(), INPUT_METHOD))
{
    setFlag(ItemHasContents);
}

GlobeItem::~GlobeItem() = default;

void GlobeItem::OnCreate()
{
    ApplyColors();
    m_model->Colors().SetMenuColors();
}

void GlobeItem::ApplyColors()
{
    const auto color = [this](const char* name) { return ToMapColor(colors->property(name).value<QColor>()); };
    m_backdrop = {.skyTop = color("skyTop"),
                  .skyBottom = color("skyBottom"),
                  .shallowSea = color("shallowSea"),
                  .deepSea = color("deepSea"),
                  .atmosphere = color("atmosphere"),
                  .grid = {color("grid"), HAIRLINE},
                  .border = {color("border"), HAIRLINE}};
    for (CountryClickable* country : m_model->Database().Countries)
        country->Outline.DefaultParameters = m_backdrop.border;

    MapColorScheme& scheme = m_model->Colors();
    scheme.InactiveMaterial.Veil = color("inactive");
    scheme.AfricaMenuColorScheme.Color = color("africa");
    scheme.EuropeMenuColorScheme.Color = color("europe");
    scheme.AsiaMenuColorScheme.Color = color("asia");
    scheme.NorthAmericaMenuColorScheme.Color = color("northAmerica");
    scheme.SouthAmericaMenuColorScheme.Color = color("southAmerica");
    scheme.AustraliaMenuColorScheme.Color = color("australia");
    scheme.AntarcticaMenuColorScheme.Color = color("antarctica");
}

void GlobeItem::Update()
{
    InputFrame frame{.FrameTime = static_cast<float>(MainLoop::Instance().DeltaTime().count()),
                     .PointerPosition = ToScreenPoint(Pointer::Position()),
                     .IsPrimaryHeld = Pointer::IsHeld(),
                     .WheelSteps = Pointer::WheelSteps()};
    for (const Touch& touch : Pointer::Touches())
        frame.Touches.push_back({touch.fingerId, ToScreenPoint(touch.position)});
    // The hit test walks the scene, so an idle frame leaves it out. The globe takes the pointer itself, so that
    // nothing behind it does.
    if (frame.IsPrimaryHeld || Pointer::WentUp() || frame.WheelSteps != 0 || !frame.Touches.empty()) {
        const SceneObject* hit = Pointer::ObjectAt(Pointer::Position());
        frame.IsMouseOnUI = hit && hit != this;
    }

    m_model->Controller().SetScreenSize({width(), height()});
    if (Pointer::WentDown())
        m_model->PressPointer(frame.PointerPosition, frame.IsMouseOnUI);
    m_model->Update(frame);
    // The fingers of a pinch click on nothing.
    if (frame.Touches.size() > 1)
        m_model->CancelPointer();
    if (Pointer::WentUp())
        m_model->ReleasePointer(frame.PointerPosition, frame.IsMouseOnUI);
}

void GlobeItem::LateUpdate()
{
    GlobePicture picture = GlobePicture::Of(*m_model, m_backdrop, m_picture ? &*m_picture : nullptr);
    if (picture != m_picture) {
        m_picture = std::move(picture);
        update();
    }
}

QSGNode* GlobeItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!m_picture || window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return node;
    // Covered, as by the hub, it keeps no vertices until it is shown again.
    if (!isVisible()) {
        if (node)
            static_cast<GlobeNode*>(node)->Empty();
        return node;
    }

    auto* globe = node ? static_cast<GlobeNode*>(node) : new GlobeNode;
    const qreal pixelsPerUnit = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    globe->Show(m_model->World(), *m_picture, static_cast<float>(1 / pixelsPerUnit));
    return globe;
}

void GlobeItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    SceneObject::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !window())
        return;
    // The next frame draws it whole again, or lets go of what it drew.
    update();
    if (!data.boolValue)
        connect(window(), &QQuickWindow::frameSwapped, this, &GlobeItem::LetGoOfDrawing, Qt::SingleShotConnection);
}

void GlobeItem::LetGoOfDrawing()
{
    if (isVisible() || !window())
        return;
    // Beyond its own vertices, Qt's renderer keeps the pipelines and the upload copies of everything drawn since the
    // start: the globe's, the game's and the hub's. With software OpenGL each pipeline holds its compiled shaders, so
    // while the game is covered that is megabytes for nothing. What the screen shows meanwhile is built again from the
    // program cache, in its next frame.
    window()->releaseResources();
    GiveBackFreeMemory();
}

glm::vec2 GlobeItem::ToScreenPoint(QPointF worldPoint) const
{
    const QPointF inItem = FromWorld(*this, worldPoint);
    return {inItem.x(), height() - inItem.y()};
}

std::optional<QPointF> GlobeItem::WorldPointOf(std::string_view twoSymbolCode) const
{
    const CountryClickable* country = CountryDatabase::FindClickable(twoSymbolCode);
    const auto point = country ? m_model->ScreenPointOf(*country) : std::nullopt;
    return point ? std::optional(ToWorld(*this, {point->x, height() - point->y})) : std::nullopt;
}

} // namespace orbisk
