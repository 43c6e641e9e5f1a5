#version 330 core
// Ambient and diffuse light on the cube's colour.
out vec4 FragColor;

in vec3 FragPos;
in vec3 Normal;

uniform vec3 objectColor;
uniform vec3 lightColor;
uniform vec3 lightPos;

void main()
{
    vec3 lightDir = normalize(lightPos - FragPos);
    float diffuse = max(dot(normalize(Normal), lightDir), 0.0);
    FragColor = vec4((0.3 + diffuse) * lightColor * objectColor, 1.0);
}
