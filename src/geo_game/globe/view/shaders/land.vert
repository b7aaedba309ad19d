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
layout(location = 1) in vec4 color;
layout(location = 0) out vec4 paint;
layout(location = 1) out float facing;

void main()
{
    vec3 view = (toView * vec4(place, 0.0)).xyz;
    float light = max(dot(normalize(view), sun.xyz), 0.0);
    float rim = 1.0 - clamp(view.z, 0.0, 1.0);
    vec3 shade = mix(vec3(0.72, 0.68, 0.76), vec3(1.0), min(1.15 * light, 1.0));
    vec3 lit = mix(color.rgb * shade, atmosphere.rgb, 0.55 * rim * rim * rim);

    paint = vec4(lit, 1.0) * color.a * sun.w;
    facing = view.z * 12.0;
    gl_Position = qt_Matrix * vec4(disc.xy + view.xy * disc.z, 0.0, 1.0);
    // No triangle with a corner this far behind can be seen. Out of the depth range, it is dropped before it costs.
    if (view.z < -0.12)
        gl_Position.z = 9.0;
}
