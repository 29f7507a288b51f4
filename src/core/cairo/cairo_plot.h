#pragma once
// The profile plot as a PDF document or a PNG image, drawn by cairo through the plot's
// drawing interface (the picture the SVG shows), with the texts in DejaVu Sans from
// fonts-dejavu-core.

#include <optional>
#include <string>

#include "core/profile/profile_plot.h"

namespace gw {

// A plot on a page becomes a PNG at this resolution; one in pixels keeps its size.
inline constexpr double pagePngDotsPerInch = 150;
// The largest PNG drawn, in pixels (its memory is four bytes a pixel).
inline constexpr double pngMaximumPixels = 64e6;

// The PNG's pixels per unit of the plot.
double pngScale(const ProfilePlot& plot);
// The PNG's width and height in pixels.
PicturePoint pngExtent(const ProfilePlot& plot);

// The bytes of the file; nothing when cairo cannot draw it (out of memory).
std::optional<std::string> plotPdf(const ProfilePlot& plot);
std::optional<std::string> plotPng(const ProfilePlot& plot);

} // namespace gw
