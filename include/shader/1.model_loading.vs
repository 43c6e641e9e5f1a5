#version 330 core
// Places an imported mesh vertex and hands the lighting its world-space
// position, normal and the eye position (taken from the view matrix, which
// is the only place the camera reaches this program).
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormal;
layout (location = 2) in vec2 aTexCoords;

out vec3 FragPos;
out vec3 Normal;
out vec2 TexCoords;
out vec3 EyePos;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 worldPos = model * vec4(aPos, 1.0);
    FragPos = worldPos.xyz;
    Normal = transpose(inverse(mat3(model))) * aNormal;
    TexCoords = aTexCoords;
    // The view matrix is a rotation after a translation by -eye.
    EyePos = -transpose(mat3(view)) * view[3].xyz;
    gl_Position = projection * view * worldPos;
}
