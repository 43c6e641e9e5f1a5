// CatStanceTest.cpp
// The generated cat as the scene places it at rest: every paw's sole lies on
// the top of the grass and no part reaches below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "CatParts.h"
#include "CatPlacement.h"
#include "Grass.h"

namespace {

// Builds the cat's part meshes and the grass in memory, moves their vertices by the model matrices
// and compares the heights they reach. The range starts inverted, so that the first vertex
// replaces both ends. The highest point of the grass serves as the ground for every joint's part.
struct HeightRange {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
};

// A mesh without vertices gives back the starting range, with lowest above highest.
HeightRange placedHeights(const Mesh& mesh, const glm::mat4& model) {
    HeightRange range;
    for (const Vertex& v : mesh.vertices) {
        const float y = (model * glm::vec4(glm::vec3(v.position), 1.0f)).y;
        range.lowest = std::min(range.lowest, y);
        range.highest = std::max(range.highest, y);
    }
    return range;
}

}  // namespace

TEST(CatStance, EveryPawStandsOnTheGrassAndNothingSinksBelowIt) {
    const TorsoHalves torso = makeTorso();
    const std::map<std::string, Mesh> meshes{
        {"catBody1.obj", torso.front},     {"catBody2.obj", torso.rear},     {"catHead.obj", makeHead()},
        {"catThigh.obj", makeFrontThigh()}, {"catCalf.obj", makeFrontCalf()}, {"catThigh2.obj", makeRearThigh()},
        {"catCalf2.obj", makeRearCalf()},  {"catTail1.obj", makeTailBase()}, {"catTail2.obj", makeTailTip()},
    };
    const float grassTop = placedHeights(makeGrass(), grassModelMatrix()).highest;
    const JointPositions rest = jointPositions(CatPose{});

    for (std::size_t k = 0; k < catJointCount; ++k) {
        SCOPED_TRACE(catJoints[k].modelFile);
        // Several joints may share one model file, so meshes are looked up by file name; at()
        // throws for a name not in the map, which fails the test instead of skipping the part.
        const HeightRange part = placedHeights(meshes.at(catJoints[k].modelFile), partModelMatrix(rest[k], 0.0f));
        const bool isCalf = k == jointIndex(CatJoint::FrontRightCalf) || k == jointIndex(CatJoint::FrontLeftCalf) ||
                            k == jointIndex(CatJoint::RearRightCalf) || k == jointIndex(CatJoint::RearLeftCalf);
        // The calves end in the soles, so their lowest point must meet the grass to within
        // 0.00001; the other parts must stay strictly above it.
        if (isCalf) {
            EXPECT_NEAR(part.lowest, grassTop, 1e-5f) << "the sole on the grass";
        } else {
            EXPECT_GT(part.lowest, grassTop) << "above the grass";
        }
    }
}
