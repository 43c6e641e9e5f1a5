// CatJoints.h
// The thirteen rigid parts of the cat and everything fixed about each joint:
// its parent, its model file, where it hangs on its parent, its key and swing.
#pragma once

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>  // key codes only

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <optional>

// In load, draw and key order; every parent comes before its children.
enum class CatJoint {
    FrontBody,
    Head,
    FrontRightThigh,
    FrontRightCalf,
    FrontLeftThigh,
    FrontLeftCalf,
    RearBody,
    TailBase,
    TailTip,
    RearRightThigh,
    RearRightCalf,
    RearLeftThigh,
    RearLeftCalf,
};

constexpr std::size_t catJointCount = 13;

constexpr std::size_t jointIndex(CatJoint joint) { return static_cast<std::size_t>(joint); }

struct CatJointSpec {
    std::optional<CatJoint> parent;  // none: a body half, sitting at the body point
    const char* modelFile;           // under catModelDirectory (CatScene.h)
    glm::vec3 jointOffset;           // from the parent's joint, before the parent's turn
    int key;                         // held: the joint swings
    float amplitude;                 // degrees
    bool gaitDriven;                 // swung by the automatic gait
};

// The right-hand parts are on +z.
constexpr std::array<CatJointSpec, catJointCount> catJoints{{
    // parent                     model file        jointOffset x, y, z       key            amplitude gait
    {std::nullopt,                "catBody1.obj",  { 0.0f,    0.0f,   0.0f},  GLFW_KEY_F1,  15.0f,  true},   // FrontBody
    {CatJoint::FrontBody,         "catHead.obj",   { 0.7f,    0.4f,   0.0f},  GLFW_KEY_F2,  60.0f,  false},  // Head
    {CatJoint::FrontBody,         "catThigh.obj",  { 0.6f,   -0.46f,  0.28f}, GLFW_KEY_F3,  60.0f,  true},   // FrontRightThigh
    {CatJoint::FrontRightThigh,   "catCalf.obj",   {-0.02f,  -0.42f,  0.0f},  GLFW_KEY_F4,  60.0f,  true},   // FrontRightCalf
    {CatJoint::FrontBody,         "catThigh.obj",  { 0.6f,   -0.46f, -0.28f}, GLFW_KEY_F5,  60.0f,  true},   // FrontLeftThigh
    {CatJoint::FrontLeftThigh,    "catCalf.obj",   {-0.02f,  -0.42f,  0.0f},  GLFW_KEY_F6,  60.0f,  true},   // FrontLeftCalf
    {std::nullopt,                "catBody2.obj",  { 0.0f,    0.0f,   0.0f},  GLFW_KEY_F7,  15.0f,  true},   // RearBody
    {CatJoint::RearBody,          "catTail1.obj",  {-1.235f,  0.28f,  0.0f},  GLFW_KEY_F8,  30.0f,  true},   // TailBase
    {CatJoint::TailBase,          "catTail2.obj",  {-0.745f, -0.19f,  0.0f},  GLFW_KEY_O,   30.0f,  true},   // TailTip
    {CatJoint::RearBody,          "catThigh2.obj", {-1.105f, -0.45f,  0.28f}, GLFW_KEY_F9,  60.0f,  true},   // RearRightThigh
    {CatJoint::RearRightThigh,    "catCalf2.obj",  {-0.05f,  -0.4f,   0.0f},  GLFW_KEY_F10, 60.0f,  true},   // RearRightCalf
    {CatJoint::RearBody,          "catThigh2.obj", {-1.105f, -0.45f, -0.28f}, GLFW_KEY_F11, 60.0f,  true},   // RearLeftThigh
    {CatJoint::RearLeftThigh,     "catCalf2.obj",  {-0.05f,  -0.4f,   0.0f},  GLFW_KEY_P,   60.0f,  true},   // RearLeftCalf
}};

constexpr const CatJointSpec& jointSpec(CatJoint joint) { return catJoints[jointIndex(joint)]; }

// The pose and the placement walk the table once, front to back, and rely on this.
constexpr bool parentsComeFirst() {
    for (std::size_t i = 0; i < catJointCount; ++i) {
        if (catJoints[i].parent && jointIndex(*catJoints[i].parent) >= i) return false;
    }
    return true;
}
static_assert(parentsComeFirst(), "every joint's parent must precede it");
