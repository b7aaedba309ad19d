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

layout(location = 0) in vec2 position;
layout(location = 0) out vec2 fromMiddle; // in globe radii
layout(location = 1) out vec3 sky;

void main()
{
    fromMiddle = (position - disc.xy) / disc.z;
    sky = mix(skyTop.rgb, skyBottom.rgb, position.y / (2.0 * disc.y));
    gl_Position = qt_Matrix * vec4(position, 0.0, 1.0);
}
