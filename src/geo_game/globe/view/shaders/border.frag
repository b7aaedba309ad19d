#version 440

layout(location = 0) in vec4 paint;
layout(location = 1) in vec2 across;
layout(location = 0) out vec4 pixel;

void main()
{
    pixel = max(paint, 0.0) * clamp(across.y - abs(across.x), 0.0, 1.0);
}
