#pragma once

#include <glm/vec3.hpp>

namespace orbisk {

/// The whole view of the globe: the place in the middle of the screen, in degrees, and how close it is.
class GlobeState {
public:
    constexpr GlobeState() = default;
    /// Takes the values as they are; only the setters correct them.
    constexpr GlobeState(float latitude, float longitude, float zoomLevel)
        : m_latitude(latitude), m_longitude(longitude), m_zoomLevel(zoomLevel)
    {}

    float Latitude() const { return m_latitude; }
    float Longitude() const { return m_longitude; }
    /// The camera's orthographic size: smaller is closer.
    float ZoomLevel() const { return m_zoomLevel; }

    /// Held in -90..90.
    void SetLatitude(float latitude);
    /// Wrapped into [0, 360).
    void SetLongitude(float longitude);
    /// Raised to at least 0.
    void SetZoomLevel(float zoomLevel);

    /// Moves the middle of the screen by so many degrees.
    void Turn(float north, float east);

    bool operator==(const GlobeState&) const = default;

    /// Linear, and the shorter way round.
    static GlobeState Lerp(const GlobeState& from, const GlobeState& target, float interpolationCoef);

    /// The view of a point of the unturned globe, with a longitude in -180..180 and zoom level 0.
    static GlobeState FromCarthesian(glm::vec3 position);

    /// The allowed arc runs from `min` to `max`, through 0 if `min` is the larger. Outside it, the nearer end wins.
    static float ClampLongitude(float value, float min, float max);
    static GlobeState ClampRotation(GlobeState value, const GlobeState& min, const GlobeState& max);
    static GlobeState ClampZoom(GlobeState value, const GlobeState& min, const GlobeState& max);
    static GlobeState Clamp(const GlobeState& value, const GlobeState& min, const GlobeState& max);
    static float Clamp0360(float eulerAngles);

private:
    float m_latitude = 0;
    float m_longitude = 0;
    float m_zoomLevel = 0;
};

} // namespace orbisk
