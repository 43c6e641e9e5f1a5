// Camera.h
// The fly camera both programs steer: position, yaw/pitch in degrees, speed,
// mouse sensitivity, field-of-view zoom, and optionally a roll of its up reference.
#pragma once

#include <glm/glm.hpp>

enum class CameraMovement { Forward, Backward, Left, Right, Up, Down };

// What differs between the programs' cameras; each program keeps its own
// beside its camera factory.
struct CameraSettings {
    float movementSpeed;  // world units per second of held key
    bool rolls;           // whether rollAngle tilts the up reference (key T)
};

class Camera {
public:
    Camera(glm::vec3 position, glm::vec3 worldUp, float yaw, float pitch, CameraSettings settings);

    glm::mat4 viewMatrix() const;
    void move(CameraMovement direction, float timeStep);
    void look(float offsetX, float offsetY, bool clampPitch);
    void zoomBy(float offsetY);
    void roll(float timeStep);  // only meaningful when the camera rolls

    bool rolls() const { return settings.rolls; }

    glm::vec3 position;
    glm::vec3 front{0.0f, 0.0f, -1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 worldUp;
    float yaw;
    float pitch;
    float rollAngle = 0.0f;  // radians
    float movementSpeed;
    float mouseSensitivity = 0.1f;
    float zoom = 45.0f;  // degrees

private:
    void updateVectors();

    CameraSettings settings;
};
