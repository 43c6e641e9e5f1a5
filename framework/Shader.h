// Shader.h
// One linked GPU program built from a vertex and a fragment shader file, with
// setters that look their uniform up by name on every call.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>

// Largest shader source read: a larger file is a failed read, like a missing one.
constexpr std::size_t maxShaderFileBytes = 1024 * 1024;

class Shader {
public:
    // Reads both files (regular files only, see RegularFile.h), compiles and
    // links them; every failure is reported on standard output.
    Shader(const char* vertexPath, const char* fragmentPath);

    // Builds the program again from the files as they are now, with the same
    // reports. When it links, id names the new program and the old one is
    // deleted: true. Otherwise the program that ran before stays: false.
    // A copy made before keeps the old name: the scenes keep the one object.
    bool rebuild(const char* vertexPath, const char* fragmentPath);

    void use() const;
    void setInt(const std::string& name, int value) const;
    void setMat4(const std::string& name, const glm::mat4& matrix) const;
    void setVec3(const std::string& name, float x, float y, float z) const;
    void setVec3(const std::string& name, const glm::vec3& value) const;

    // When on, setMat4 reports a matrix name the program lacks, and the first
    // time for that name, on a console, waits for Enter before uploading. It
    // belongs to the running program, not to one shader: a program that wants
    // the report turns it on once at start for every Shader it makes, the
    // others (and the tests and tools) leave it off, and no Shader carries it.
    static inline bool pauseOnMissingMatrix = false;

    unsigned int id = 0;

private:
    static unsigned int buildProgram(const char* vertexPath, const char* fragmentPath);
    static void reportStatus(unsigned int object, const std::string& type);
};
