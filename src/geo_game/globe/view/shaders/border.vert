#version 440

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    mat4 toView; // from a place to: x right, y down, z towards the viewer
    vec4 disc;   // the globe's middle and radius, and the size of a device pixel
    vec4 skyTop;
    vec4 skyBottom;
    vec4 shallowSea;
    vec4 deepSea;
    vec4 atmosphere;
    vec4 sun;    // its direction, and the item's opacity
};

layout(location = 0) in vec3 place;
layout(location = 1) in vec3 before;
layout(location = 2) in vec3 after;
layout(location = 3) in float halfWidth; // its sign is the side of the line
layout(location = 4) in vec4 color;
layout(location = 0) out vec4 paint;
layout(location = 1) out vec2 across; // device pixels from the middle of the line, and to where it has faded

vec2 direction(vec3 along)
{
    return normalize((toView * vec4(along, 0.0)).xy + 1e-9);
}

// A thin line as one strip, mitred at its joints.
void main()
{
    vec3 view = (toView * vec4(place, 0.0)).xyz;
    vec2 tangent = 0.5 * (direction(place - before) + direction(after - place));
    vec2 mitre = vec2(-tangent.y, tangent.x) / max(dot(tangent, tangent), 0.4);
    float reach = abs(halfWidth) / disc.w + 0.5;

    across = vec2(sign(halfWidth) * reach, reach);
    paint = vec4(color.rgb, 1.0) * color.a * sun.w * clamp(view.z * 2.5, -1.0, 1.0);
    gl_Position = qt_Matrix * vec4(disc.xy + view.xy * disc.z + mitre * across.x * disc.w, 0.0, 1.0);
    // No triangle with a corner this far behind can be seen. Out of the depth range, it is dropped before it costs.
    if (view.z < -0.12)
        gl_Position.z = 9.0;
}
