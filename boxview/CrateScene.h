// CrateScene.h
// boxview's scene: ten tilted unit cubes, each textured with two images that the
// fragment shader combines, seen through the fly camera.
#pragma once

#include <optional>

#include "Camera.h"
#include "Shader.h"
#include "Shell.h"

class CrateScene {
public:
    // Builds the shader, the cube geometry and both textures. Needs a current
    // GL context; reads its files relative to the working directory.
    void setUp();
    void draw(const Camera& camera) const;
    // Deletes the vertex array and buffer; the textures and the program end with the context.
    void cleanUp();

private:
    std::optional<Shader> ourShader;
    unsigned int VAO = 0;
    unsigned int VBO = 0;
    unsigned int texture1 = 0;
    unsigned int texture2 = 0;
};

// A texture object with repeat wrapping and linear filtering, holding the image
// of fileName uploaded into an RGB texture from pixels of pixelFormat (GL_RGB
// or GL_RGBA); "Failed to load texture" and no image when it does not decode.
unsigned int loadCrateTexture(const char* fileName, unsigned int pixelFormat);

// boxview's camera as the program starts: at (0, 0, 3) looking along -z.
Camera makeCrateCamera();

// The shell hooks of boxview, as its entry function, the tools and the tests run them.
Scene crateSceneHooks(CrateScene& crates, const Camera& camera);
