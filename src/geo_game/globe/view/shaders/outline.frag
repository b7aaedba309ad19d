#version 440

layout(location = 0) in vec4 paint;
layout(location = 1) in vec4 capsule;
layout(location = 0) out vec4 pixel;

void main()
{
    float fromSegment = length(vec2(max(abs(capsule.x) - capsule.z, 0.0), capsule.y));
    pixel = paint * clamp(capsule.w - fromSegment, 0.0, 1.0);
}
