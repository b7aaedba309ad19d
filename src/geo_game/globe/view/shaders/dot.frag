#version 440

layout(location = 0) in vec4 paint;
layout(location = 1) in vec3 shape;
layout(location = 0) out vec4 pixel;

void main()
{
    pixel = paint * clamp(shape.z - length(shape.xy), 0.0, 1.0);
}
