// CrateScene.h
// boxview's scene: ten tilted unit cubes, each textured with two images that the
// fragment shader combines, seen through the fly camera.
#pragma once

#include <optional>

#include "CrateCamera.h"
#include "Shader.h"
#include "Shell.h"

// The files the scene reads, relative to boxview/.
constexpr const char* crateVertexShaderPath = "../include/shader/vertexShaderContainer.vs";
constexpr const char* crateFragmentShaderPath = "../include/shader/fragmentShaderContainer.fs";
constexpr const char* crateImageFile = "container.jpg";  // RGB, on texture unit 0
constexpr const char* faceImageFile = "awesomeface.png";  // RGBA pixels into an RGB texture, on unit 1

// The scene's GL objects, owned by the entry function.
struct CrateScene {
    std::optional<Shader> ourShader;
    unsigned int VAO = 0;
    unsigned int VBO = 0;
    unsigned int texture1 = 0;
    unsigned int texture2 = 0;
};

// Builds the shader, the cube geometry and both textures. Needs a current GL
// context; reads its files relative to the working directory.
void setUpCrateScene(CrateScene& scene);

// Puts the samplers "texture1" and "texture2" on texture units 0 and 1, once
// per build of the program.
void setCrateSamplerUnits(const CrateScene& scene);

// Sets the projection and view, then draws the ten cubes.
void drawCrateScene(const CrateScene& scene, const Camera& camera);

// Deletes the vertex array and buffer; the textures and the program end with the context.
void cleanUpCrateScene(CrateScene& scene);

// A texture object with repeat wrapping and linear filtering, holding the image
// of fileName uploaded into an RGB texture from pixels of pixelFormat (GL_RGB
// or GL_RGBA); "Failed to load texture" and no image when it does not decode.
unsigned int loadCrateTexture(const char* fileName, unsigned int pixelFormat);

// The shell hooks of boxview, as its entry function, the tools and the tests run them.
SceneHooks crateSceneHooks(CrateScene& crates, const Camera& camera);
