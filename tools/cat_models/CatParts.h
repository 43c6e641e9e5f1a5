// CatParts.h
// The nine distinct cat part meshes. Each part's origin is the joint it swings
// about, and where a child part hangs on it (a knee, the tail's middle) it
// reaches exactly the child's joint as the joint table places it. The cat
// faces +x, +y is up and +z is its right side.
//
// Segments and rings are spent where the camera shows them: enough round
// each part that its outline stays within about half a pixel of the true
// curve at the starting view (more round the skull and the ears, which the
// camera can zoom in on), few along straight stretches and on what stays
// hidden inside other parts.
#pragma once

#include "CatJoints.h"
#include "Surface.h"

// The world height of the paws' flat soles in the rest pose, which is where
// the top of the grass lies.
constexpr double pawSoleWorldY = -1.30;

// The joint table holds short decimals in single precision. The generator
// works on the decimals themselves (to a millionth), so that the float's
// rounding does not show in the written models.
constexpr double asDecimal(float value) {
    const double millionths = static_cast<double>(value) * 1e6;
    return static_cast<double>(static_cast<long long>(millionths < 0.0 ? millionths - 0.5 : millionths + 0.5)) / 1e6;
}

// Where a part's joint lies relative to its parent's joint, in the xy plane.
constexpr glm::dvec2 jointOffsetXY(CatJoint joint) {
    return {asDecimal(jointSpec(joint).jointOffset.x), asDecimal(jointSpec(joint).jointOffset.y)};
}

struct TorsoHalves {
    Mesh front;  // catBody1
    Mesh rear;   // catBody2
};

TorsoHalves makeTorso();
Mesh makeHead();
Mesh makeFrontThigh();
Mesh makeFrontCalf();
Mesh makeRearThigh();
Mesh makeRearCalf();
Mesh makeTailBase();
Mesh makeTailTip();
