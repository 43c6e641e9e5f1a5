// VertexLayout.h
// How a vertex shader reads a buffer of vertex records, as data: each
// attribute's location, its number of floats and its byte offset into the
// record, and the record's size. One function hands a layout to GL.
#pragma once

#include <cstddef>
#include <vector>

struct VertexAttribute {
    unsigned int location;
    int components;      // floats, not normalised
    std::size_t offset;  // bytes into the record
};

struct VertexLayout {
    std::size_t stride;  // bytes from one record to the next
    std::vector<VertexAttribute> attributes;
};

// Points and enables each attribute of layout, in the given order, on the
// buffer bound to GL_ARRAY_BUFFER; the bound vertex array records them.
void setUpVertexLayout(const VertexLayout& layout);
