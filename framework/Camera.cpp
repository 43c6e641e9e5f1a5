// Camera.cpp
// Fly-camera arithmetic: no GL, no window.
#include "Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

// Keeps a position and angles, and derives from the angles the front, right and up vectors that
// moving and viewing use. The constructor, look and roll end by refreshing these vectors; move
// changes the position alone. A yaw, pitch or rollAngle written from outside therefore shows only
// after the next look or roll.
Camera::Camera(glm::vec3 position, glm::vec3 worldUp, float yaw, float pitch, CameraSettings settings)
    : position(position), worldUp(worldUp), yaw(yaw), pitch(pitch),
      movementSpeed(settings.movementSpeed), settings(settings) {
    updateVectors();
}

glm::mat4 Camera::viewMatrix() const {
    return glm::lookAt(position, position + front, up);
}

void Camera::move(CameraMovement direction, float timeStep) {
    const float velocity = movementSpeed * timeStep;
    switch (direction) {
    case CameraMovement::Forward: position += front * velocity; break;
    case CameraMovement::Backward: position -= front * velocity; break;
    case CameraMovement::Left: position -= right * velocity; break;
    case CameraMovement::Right: position += right * velocity; break;
    // Up and down follow worldUp, not the tilted up vector, so climbing does not depend on the
    // pitch.
    case CameraMovement::Up: position += velocity * worldUp; break;
    case CameraMovement::Down: position -= velocity * worldUp; break;
    }
}

void Camera::look(float offsetX, float offsetY, bool clampPitch) {
    offsetX *= mouseSensitivity;
    offsetY *= mouseSensitivity;
    yaw += offsetX;
    pitch += offsetY;
    // At 90 degrees front would be parallel to a vertical up reference, and their cross product
    // would have no direction.
    if (clampPitch) {
        if (pitch > 89.0f) pitch = 89.0f;
        if (pitch < -89.0f) pitch = -89.0f;
    }
    updateVectors();
}

void Camera::zoomBy(float offsetY) {
    // A positive offset narrows the view: 45 less 3 gives 42. The lines below hold the result
    // within 1 to 45.
    if (zoom >= 1.0f && zoom <= 45.0f) zoom -= offsetY;
    if (zoom <= 1.0f) zoom = 1.0f;
    if (zoom >= 45.0f) zoom = 45.0f;
}

void Camera::roll(float timeStep) {
    rollAngle += movementSpeed * timeStep;
    updateVectors();
}

void Camera::updateVectors() {
    const float y = glm::radians(yaw);
    const float p = glm::radians(pitch);
    // A yaw of -90 with a pitch of 0 gives (0, 0, -1).
    front = glm::normalize(glm::vec3(std::cos(y) * std::cos(p), std::sin(p), std::sin(y) * std::cos(p)));
    // The rolling camera tilts (0, 1, 0) about the world z axis by rollAngle radians.
    const glm::vec3 reference =
        settings.rolls ? glm::vec3(std::sin(rollAngle), std::cos(rollAngle), 0.0f) : worldUp;
    // right comes first, as up is built from it.
    right = glm::normalize(glm::cross(front, reference));
    up = glm::normalize(glm::cross(right, front));
}
