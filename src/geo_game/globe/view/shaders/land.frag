#version 440

layout(location = 0) in vec4 paint;
layout(location = 1) in float facing;
layout(location = 0) out vec4 pixel;

void main()
{
    // Land fades out over the last pixel before the horizon, which also hides the far side.
    pixel = paint * clamp(facing, 0.0, 1.0);
}
