// make_diagrams.cpp
// Writes the graphviz source of the cat's joint tree, cat-joints.dot, from
// catwalk's joint table: each part with its model file, key and swing, each
// joint's offset from its parent on the edge that leads to it.
// Usage: make_diagrams <output folder>
#include <cstdio>
#include <sstream>
#include <string>

#include "CatJoints.h"

namespace {

// Exhaustive over CatJoint: a joint added without a name here is a warning.
const char* jointName(CatJoint joint) {
    switch (joint) {
        case CatJoint::FrontBody: return "FrontBody";
        case CatJoint::Head: return "Head";
        case CatJoint::FrontRightThigh: return "FrontRightThigh";
        case CatJoint::FrontRightCalf: return "FrontRightCalf";
        case CatJoint::FrontLeftThigh: return "FrontLeftThigh";
        case CatJoint::FrontLeftCalf: return "FrontLeftCalf";
        case CatJoint::RearBody: return "RearBody";
        case CatJoint::TailBase: return "TailBase";
        case CatJoint::TailTip: return "TailTip";
        case CatJoint::RearRightThigh: return "RearRightThigh";
        case CatJoint::RearRightCalf: return "RearRightCalf";
        case CatJoint::RearLeftThigh: return "RearLeftThigh";
        case CatJoint::RearLeftCalf: return "RearLeftCalf";
    }
    // Reached only when the value matches no case above, which can happen because callers cast a
    // plain index to CatJoint.
    return "?";
}

// Relies on GLFW numbering F1 to F25 and A to Z without gaps, so the distance from the first key
// gives the name: GLFW_KEY_C is 2 past A and gives "C", GLFW_KEY_F3 is 2 past F1 and gives "F3".
std::string keyName(int key) {
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F25) return "F" + std::to_string(key - GLFW_KEY_F1 + 1);
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return std::string(1, static_cast<char>('A' + key - GLFW_KEY_A));
    return "key " + std::to_string(key);
}

// Shortest form that reads back as the same float: 0.7, -1.235, 0.
std::string number(float value) {
    std::ostringstream out;
    // Default stream formatting keeps at most six significant digits and drops trailing zeros, so
    // 0.7f comes out as 0.7, not 0.699999988.
    out << value;
    return out.str();
}

std::string catJointsDot() {
    std::ostringstream dot;
    // Graphviz applies node and edge defaults only to what follows them, so they come before the
    // first node. In the labels "\\n" reaches graphviz as a line break inside the box, while "\n"
    // ends a line of the source.
    dot << "// The cat's joint tree, written by tools/diagrams/make_diagrams from catwalk/CatJoints.h.\n"
           "digraph catJoints {\n"
           "  rankdir=LR;\n"
           "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fff4e0\", fontname=\"DejaVu Sans\", fontsize=11];\n"
           "  edge [fontname=\"DejaVu Sans\", fontsize=9, color=\"#805020\"];\n"
           "  bodyPoint [label=\"body point\\n(CatPose::bodyPosition)\", shape=ellipse, fillcolor=\"#e0f0ff\"];\n";
    // The index serves as both table row and CatJoint value, so catJoints must stay in the enum's
    // order or parts get each other's names.
    for (std::size_t k = 0; k < catJointCount; ++k) {
        const CatJointSpec& joint = catJoints[k];
        const char* name = jointName(static_cast<CatJoint>(k));
        dot << "  " << name << " [label=\"" << name << "\\n" << joint.modelFile << "\\nkey " << keyName(joint.key)
            << ", swings \u00b1" << number(joint.amplitude) << "\u00b0" << (joint.gaitDriven ? "" : ", not in the gait")
            << "\"];\n";
    }
    for (std::size_t k = 0; k < catJointCount; ++k) {
        const CatJointSpec& joint = catJoints[k];
        const char* name = jointName(static_cast<CatJoint>(k));
        // A joint without a parent hangs from the body point; the continue keeps the dereference
        // below from an empty parent.
        if (!joint.parent) {
            dot << "  bodyPoint -> " << name << ";\n";
            continue;
        }
        const glm::vec3 offset = joint.jointOffset;
        dot << "  " << jointName(*joint.parent) << " -> " << name << " [label=\"(" << number(offset.x) << ", "
            << number(offset.y) << ", " << number(offset.z) << ")\"];\n";
    }
    dot << "}\n";
    return dot.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_diagrams <output folder>\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/cat-joints.dot";
    // Creates the file but not its folder, which must already exist.
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "make_diagrams: cannot write %s\n", path.c_str());
        return 1;
    }
    const std::string text = catJointsDot();
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose runs first, so the file is closed even after a short write, and buffered data that
    // fails to reach the disk still gives exit code 1.
    return std::fclose(out) == 0 && written ? 0 : 1;
}
