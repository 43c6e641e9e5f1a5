#version 330 core
// Ambient, diffuse and specular light on a base colour. The base colour is
// "objectColor" when a program has set one (the grass), otherwise the mesh's
// diffuse texture (the cat, whose program keeps objectColor at black).
out vec4 FragColor;

in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;
in vec3 EyePos;

uniform sampler2D texture_diffuse1;
uniform vec3 lightPos;
uniform vec3 lightColor;
uniform vec3 objectColor;

// Five squarings: the same as pow(x, 32.0), at a fraction of its cost on a
// software rasteriser.
float toThe32nd(float x)
{
    x *= x;
    x *= x;
    x *= x;
    x *= x;
    return x * x;
}

void main()
{
    vec3 baseColor = any(greaterThan(objectColor, vec3(0.0)))
                   ? objectColor
                   : texture(texture_diffuse1, TexCoords).rgb;

    // A mesh without normals still shows its colour, lit by ambient light alone.
    float normalLength = length(Normal);
    vec3 norm = normalLength > 0.0 ? Normal / normalLength : vec3(0.0);
    vec3 lightDir = normalize(lightPos - FragPos);
    vec3 viewDir = normalize(EyePos - FragPos);
    vec3 reflectDir = reflect(-lightDir, norm);

    // Highlights only on the side that faces the light.
    float diffuse = max(dot(norm, lightDir), 0.0);
    float specular = diffuse > 0.0 ? toThe32nd(max(dot(viewDir, reflectDir), 0.0)) : 0.0;

    vec3 light = (0.3 + diffuse) * lightColor * baseColor + 0.2 * specular * lightColor;
    FragColor = vec4(light, 1.0);
}
