#version 330 core
// Places a vertex of the cube and hands the lighting its world-space position
// and normal.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormal;

out vec3 FragPos;
out vec3 Normal;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

void main()
{
    vec4 worldPos = model * vec4(aPos, 1.0);
    FragPos = worldPos.xyz;
    Normal = mat3(model) * aNormal;  // a turn only: normals turn as positions do
    gl_Position = projection * view * worldPos;
}
