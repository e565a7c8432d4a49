/*
 * Lets std::unique_ptr release cairo objects and gives cairo direct access to an Image's pixels.
 */
#pragma once

#include "art/Image.h"

#include <cairo.h>
#include <memory>

namespace jade::art {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

template <class T>
using CairoPtr = std::unique_ptr<T, CairoDeleter>;

/// A surface that shares the image's pixels.
inline CairoPtr<cairo_surface_t> surfaceOver(Image& image) {
    // The image must outlive the surface, and its pixels must not be reallocated meanwhile. Rows
    // are packed at four bytes a pixel, hence the stride of width * 4.
    return CairoPtr<cairo_surface_t>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
}

} // namespace jade::art
