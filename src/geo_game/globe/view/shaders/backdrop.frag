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

layout(location = 0) in vec2 fromMiddle;
layout(location = 1) in vec3 sky;
layout(location = 0) out vec4 pixel;

// The sky, the glow of the air and the sea in one opaque pass.
void main()
{
    float squared = dot(fromMiddle, fromMiddle);
    float height = sqrt(squared) - 1.0;
    float glow = max(1.0 - height * 5.0, 0.0);
    glow *= glow;
    vec3 outside = mix(sky, atmosphere.rgb, glow * (0.16 + 0.5 * glow * glow * glow));

    vec3 normal = vec3(fromMiddle, sqrt(max(1.0 - squared, 0.0)));
    float light = max(dot(normal, sun.xyz), 0.0);
    float rim = 1.0 - normal.z;
    vec3 sea = mix(mix(deepSea.rgb, shallowSea.rgb, light * light), atmosphere.rgb, 0.75 * rim * rim * rim);

    pixel = vec4(mix(sea, outside, clamp(height * disc.z / disc.w + 0.5, 0.0, 1.0)), 1.0) * sun.w;
}
