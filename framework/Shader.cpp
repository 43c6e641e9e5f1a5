// Shader.cpp
// Reads, compiles and links a shader pair, reporting every failure on standard
// output and carrying on, so that a broken shader never stops the program.
#include "Shader.h"

#include <glad/gl.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "ConsolePause.h"
#include "RegularFile.h"
#include "ShaderDialect.h"
#include "StandardOutput.h"

// Turns two source files into a linked program and sets its uniforms. The sources are read, passed
// through toContextGlsl, compiled and linked, with reportStatus called after each stage. A program
// name comes back even when a stage failed, so the constructor keeps whatever it gets, while
// rebuild checks the link first. The setters look names up in id but write to the current program,
// so use() must come before them.
Shader::Shader(const char* vertexPath, const char* fragmentPath) : id(buildProgram(vertexPath, fragmentPath)) {}

bool Shader::rebuild(const char* vertexPath, const char* fragmentPath) {
    const unsigned int program = buildProgram(vertexPath, fragmentPath);
    int linked = 0;
    // buildProgram returns a name whether or not linking worked, so the status is asked for again
    // here.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only once its replacement has linked. If it is current, GL keeps it
    // until another is made current, so use() is needed again after a successful rebuild.
    glDeleteProgram(id);
    id = program;
    return true;
}

unsigned int Shader::buildProgram(const char* vertexPath, const char* fragmentPath) {
    // Both sources or neither: when either file cannot be read, both stay empty.
    std::optional<std::string> vertexFile = readRegularFile(vertexPath, maxShaderFileBytes);
    std::optional<std::string> fragmentFile;
    // The second file is not read when the first has failed.
    if (vertexFile) fragmentFile = readRegularFile(fragmentPath, maxShaderFileBytes);
    std::string vertexCode;
    std::string fragmentCode;
    if (vertexFile && fragmentFile) {
        vertexCode = std::move(*vertexFile);
        fragmentCode = std::move(*fragmentFile);
    } else {
        // The message keeps its long-standing spelling: the tests and log readers match it as it stands.
        printLine({"ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ"});
    }
    vertexCode = toContextGlsl(vertexCode);
    fragmentCode = toContextGlsl(fragmentCode);
    // These pointers lead into the strings, so they are taken after the last assignment to them.
    const char* vShaderCode = vertexCode.c_str();
    const char* fShaderCode = fragmentCode.c_str();

    const unsigned int vertex = glCreateShader(GL_VERTEX_SHADER);
    glShaderSource(vertex, 1, &vShaderCode, nullptr);
    glCompileShader(vertex);
    reportStatus(vertex, "VERTEX");

    const unsigned int fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(fragment, 1, &fShaderCode, nullptr);
    glCompileShader(fragment);
    reportStatus(fragment, "FRAGMENT");

    const unsigned int program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    reportStatus(program, "PROGRAM");

    // Attached shaders are only marked for deletion here; GL frees them when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

void Shader::use() const {
    glUseProgram(id);
}

void Shader::setInt(const std::string& name, int value) const {
    // A name the program lacks gives location -1, which GL silently ignores.
    glUniform1i(glGetUniformLocation(id, name.c_str()), value);
}

void Shader::setMat4(const std::string& name, const glm::mat4& matrix) const {
    const int location = glGetUniformLocation(id, name.c_str());
    if (pauseOnMissingMatrix && location == -1) {
        std::printf("not find setMatrix4fv\n");  // these exact words: tests match them
        waitForKeyPressOnce(name);
    }
    // GL_FALSE because glm already stores matrices column by column, as GL expects.
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
}

void Shader::setVec3(const std::string& name, float x, float y, float z) const {
    glUniform3f(glGetUniformLocation(id, name.c_str()), x, y, z);
}

void Shader::setVec3(const std::string& name, const glm::vec3& value) const {
    glUniform3fv(glGetUniformLocation(id, name.c_str()), 1, &value[0]);
}

// The type both picks the query, program or shader, and is printed in the report; anything but
// "PROGRAM" is treated as a shader.
void Shader::reportStatus(unsigned int object, const std::string& type) {
    int success = 0;
    char infoLog[1024] = {};
    const char* heading = nullptr;
    if (type != "PROGRAM") {
        glGetShaderiv(object, GL_COMPILE_STATUS, &success);
        if (success) return;
        // A log longer than 1023 characters is cut to fit, still null-terminated.
        glGetShaderInfoLog(object, 1024, nullptr, infoLog);
        heading = "ERROR::SHADER_COMPILATION_ERROR of type: ";
    } else {
        glGetProgramiv(object, GL_LINK_STATUS, &success);
        if (success) return;
        glGetProgramInfoLog(object, 1024, nullptr, infoLog);
        heading = "ERROR::PROGRAM_LINKING_ERROR of type: ";
    }
    printLine({heading, type, "\n", infoLog, "\n -- --------------------------------------------------- -- "});
}
