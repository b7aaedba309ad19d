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

layout(location = 0) in vec3 place; // one of the two ends
layout(location = 1) in vec3 before;
layout(location = 2) in vec3 after;
layout(location = 3) in float halfWidth; // its sign is the side of the line
layout(location = 4) in vec4 color;
layout(location = 0) out vec4 paint;
layout(location = 1) out vec4 capsule; // in device pixels: along and across from its middle, half length, radius

// One segment of a thick line, with round ends, so that no coast is too ragged for it.
void main()
{
    vec3 view = (toView * vec4(place, 0.0)).xyz;
    vec2 span = (toView * vec4(after - before, 0.0)).xy * disc.z / disc.w;
    vec2 along = normalize(span + 1e-9);
    float halfLength = 0.5 * length(span);
    float reach = abs(halfWidth) / disc.w + 0.5;
    vec2 corner = vec2(place == before ? -1.0 : 1.0, sign(halfWidth));

    capsule = vec4(corner * vec2(halfLength + reach, reach), halfLength, reach);
    paint = vec4(color.rgb, 1.0) * color.a * sun.w * clamp(view.z * 12.0, 0.0, 1.0);
    vec2 offset = (along * corner.x + vec2(-along.y, along.x) * corner.y) * reach * disc.w;
    gl_Position = qt_Matrix * vec4(disc.xy + view.xy * disc.z + offset, 0.0, 1.0);
}
