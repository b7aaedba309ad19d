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

layout(location = 0) in vec3 circle; // middle and radius
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
layout(location = 0) out vec4 paint;
layout(location = 1) out vec3 shape; // in device pixels: the offset from the middle, and where the dot has faded

void main()
{
    float reach = circle.z / disc.w + 0.5;
    shape = vec3(corner, 1.0) * reach;
    paint = vec4(color.rgb, 1.0) * color.a * sun.w;
    gl_Position = qt_Matrix * vec4(circle.xy + shape.xy * disc.w, 0.0, 1.0);
}
