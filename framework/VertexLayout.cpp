// VertexLayout.cpp
#include "VertexLayout.h"

#include <glad/gl.h>

// With a buffer bound to GL_ARRAY_BUFFER, GL takes the pointer argument as a byte offset into it,
// hence the cast of offset.
void setUpVertexLayout(const VertexLayout& layout) {
    for (const VertexAttribute& attribute : layout.attributes) {
        glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(layout.stride), reinterpret_cast<const void*>(attribute.offset));
        glEnableVertexAttribArray(attribute.location);
    }
}
