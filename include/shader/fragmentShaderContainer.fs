#version 330 core
// The crate wood with the face laid over it. The face texture has no alpha
// (its background is black), so black counts as transparent.
in vec2 TexCoord;

out vec4 FragColor;

uniform sampler2D texture1;
uniform sampler2D texture2;

void main()
{
    vec3 crate = texture(texture1, TexCoord).rgb;
    vec3 face = texture(texture2, TexCoord).rgb;
    float faceWeight = 0.6 * smoothstep(0.02, 0.15, max(face.r, max(face.g, face.b)));
    FragColor = vec4(mix(crate, face, faceWeight), 1.0);
}
