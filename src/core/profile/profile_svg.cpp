#include "core/profile/profile_svg.h"

#include <algorithm>
#include <cstdio>

#include "core/model/geometry.h"
#include "core/profile/axis_ticks.h"
#include "core/profile/plot_scale.h"
#include "core/profile/profile_readout.h"
#include "core/support/station_text.h"
#include "core/support/text_util.h"
#include "text/cp437.h"

namespace gw {

namespace {

// Room around the plot for the labels, in pixels.
constexpr double marginLeft = 70;
constexpr double marginRight = 30;
constexpr double marginTop = 50;
constexpr double marginBottom = 45;
// Labels need about this much room, in pixels.
constexpr double stationLabelSpacing = 90;
constexpr double elevationLabelSpacing = 40;
constexpr double tickLength = 7;
constexpr double piMarkRadius = 4;
constexpr double labelRoom = 40;

constexpr const char* gridColour = "#d0d0d0";
constexpr const char* axisColour = "#404040";
constexpr const char* tangentColour = "#808080";
constexpr const char* profileColour = "#1f4e9c";
constexpr const char* warningColour = "#d00000";

std::string px(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string number(double value, int places)
{
    return trimBoth(realToText(value, 16, places));
}

class SvgWriter {
public:
    explicit SvgWriter(std::string& out) : out_(out) {}

    void line(double x0, double y0, double x1, double y1, const char* colour, double width,
              const char* dashes = nullptr)
    {
        out_ += "<line x1=\"" + px(x0) + "\" y1=\"" + px(y0) + "\" x2=\"" + px(x1) + "\" y2=\"" +
                px(y1) + "\" stroke=\"" + colour + "\" stroke-width=\"" + px(width) + "\"";
        if (dashes != nullptr) out_ += std::string(" stroke-dasharray=\"") + dashes + "\"";
        out_ += "/>\n";
    }
    void polyline(std::span<const ScenePoint> points, const PlotScale& scale, const char* colour,
                  double width, const char* dashes = nullptr)
    {
        if (points.size() < 2) return;
        out_ += "<polyline fill=\"none\" stroke=\"";
        out_ += colour;
        out_ += "\" stroke-width=\"" + px(width) + "\" stroke-linejoin=\"round\"";
        if (dashes != nullptr) out_ += std::string(" stroke-dasharray=\"") + dashes + "\"";
        out_ += " points=\"";
        for (const ScenePoint& p : points)
            out_ += px(marginLeft + scale.x(p.station)) + "," +
                    px(marginTop + scale.y(p.elevation)) + " ";
        out_.back() = '"';
        out_ += "/>\n";
    }
    // Text in code page 437; anchor start, middle or end.
    void text(double x, double y, std::string_view cp437, const char* anchor, double size,
              const char* colour = axisColour)
    {
        out_ += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" font-size=\"" + px(size) +
                "\" text-anchor=\"" + anchor + "\" fill=\"" + colour + "\">" + xmlText(cp437) +
                "</text>\n";
    }
    void raw(std::string_view text) { out_ += text; }

private:
    std::string& out_;
};

} // namespace

std::string xmlText(std::string_view cp437)
{
    // One line of text: the controls that code page 437 keeps as controls become blanks (a
    // form feed has no place in XML at all).
    std::string line(cp437);
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r'; }, ' ');
    std::string out;
    for (char c : cp437TextToUtf8(line)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string profileSvg(const AlignmentDocument& doc, const SvgPicture& picture)
{
    const double plotWidth = picture.width - marginLeft - marginRight;
    const double plotHeight = picture.height - marginTop - marginBottom;
    const StationRange range = picture.range;
    ProfileScene scene = buildProfileScene(doc, range, static_cast<int>(plotWidth));
    // Room above and below the drawing for the PI labels.
    const double room = std::min(labelRoom, plotHeight / 4);
    const double extra =
        (scene.highElevation - scene.lowElevation) * room / (plotHeight - 2 * room);
    scene.highElevation += extra;
    scene.lowElevation -= extra;
    const PlotScale scale(range, scene.lowElevation, scene.highElevation, plotWidth, plotHeight);
    const auto sx = [&](double station) { return marginLeft + scale.x(station); };
    const auto sy = [&](double elevation) { return marginTop + scale.y(elevation); };
    const double bottom = marginTop + plotHeight;
    const double right = marginLeft + plotWidth;

    std::string out;
    SvgWriter svg(out);
    const std::string w = std::to_string(picture.width);
    const std::string h = std::to_string(picture.height);
    svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
            "\" font-family=\"sans-serif\">\n");
    svg.raw("<title>" +
            xmlText(doc.projectInfo().projectName.empty()
                        ? std::string("Profile")
                        : "Profile of " + doc.projectInfo().projectName) +
            "</title>\n");
    svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    svg.raw("<clipPath id=\"plot\"><rect x=\"" + px(marginLeft) + "\" y=\"" + px(marginTop) +
            "\" width=\"" + px(plotWidth) + "\" height=\"" + px(plotHeight) + "\"/></clipPath>\n");

    // Heading: the project, the range and the exaggeration.
    const std::string& project = doc.projectInfo().projectName;
    svg.text(marginLeft, 22, project.empty() ? "Profile" : project, "start", 15);
    svg.text(marginLeft, 40, "Sta " + stationText(range.from) + " to " + stationText(range.to),
             "start", 11);
    svg.text(right, 40, exaggerationText(scale.exaggeration()), "end", 11);

    // The grid with its labels.
    svg.raw("<g id=\"grid\">\n");
    for (const AxisTick& tick :
         elevationTicks(scene.lowElevation, scene.highElevation,
                        static_cast<int>(plotHeight / elevationLabelSpacing))) {
        const double y = sy(tick.value);
        svg.line(marginLeft, y, right, y, gridColour, 1);
        svg.text(marginLeft - 6, y + 4, tick.label, "end", 11);
    }
    for (const AxisTick& tick :
         stationTicks(range, static_cast<int>(plotWidth / stationLabelSpacing))) {
        const double x = sx(tick.value);
        svg.line(x, marginTop, x, bottom, gridColour, 1);
        svg.text(x, bottom + 16, tick.label, "middle", 11);
    }
    svg.raw("<rect x=\"" + px(marginLeft) + "\" y=\"" + px(marginTop) + "\" width=\"" +
            px(plotWidth) + "\" height=\"" + px(plotHeight) + "\" fill=\"none\" stroke=\"" +
            axisColour + "\"/>\n");
    svg.text(marginLeft + plotWidth / 2, bottom + 36, "Station", "middle", 11);
    svg.raw("</g>\n");

    // The lines, clipped to the plot.
    svg.raw("<g id=\"profile\" clip-path=\"url(#plot)\">\n");
    svg.polyline(scene.tangents, scale, tangentColour, 1, "4 3");
    svg.polyline(scene.samples, scale, profileColour, 2);
    for (const CurveMarks& curve : scene.curves) {
        if (!curve.tooShort) continue;
        svg.polyline(samplesBetween(scene, curve.pc.station, curve.pt.station), scale,
                     warningColour, 3);
    }
    svg.raw("</g>\n");

    // PC and PT ticks and the PIs with their labels.
    const auto inRange = [&](double s) { return s >= range.from && s <= range.to; };
    svg.raw("<g id=\"marks\">\n");
    for (const CurveMarks& curve : scene.curves) {
        const char* colour = curve.tooShort ? warningColour : axisColour;
        const bool crest = isCrest(doc, curve.index);
        // Labels go above a crest and below a sag, away from the curve.
        const double away = crest ? -1 : 1;
        for (const auto& [point, name] : {std::pair{curve.pc, "PC"}, std::pair{curve.pt, "PT"}}) {
            if (!inRange(point.station) || curve.pc.station == curve.pt.station) continue;
            const double x = sx(point.station);
            const double y = sy(point.elevation);
            svg.line(x, y - tickLength, x, y + tickLength, colour, 1.5);
            svg.text(x, y + away * (tickLength + 4) + (away > 0 ? 8 : 0), name, "middle", 9,
                     colour);
        }
        if (!inRange(curve.pi.station)) continue;
        const double x = sx(curve.pi.station);
        const double y = sy(curve.pi.elevation);
        svg.raw("<circle cx=\"" + px(x) + "\" cy=\"" + px(y) + "\" r=\"" + px(piMarkRadius) +
                "\" fill=\"white\" stroke=\"" + colour + "\" stroke-width=\"1.5\"/>\n");
        std::vector<std::string> label = {"PI " + longToText(curve.index + 1) + " " +
                                              stationText(curve.pi.station),
                                          "El " + number(curve.pi.elevation, 2) + "  L " +
                                              number(curveLength(doc, curve.index), 2)};
        if (curve.tooShort) label.push_back("too short");
        const double lineHeight = 12;
        for (std::size_t k = 0; k < label.size(); ++k) {
            const double offset = crest ? -(piMarkRadius + 4 + lineHeight * (label.size() - 1 - k))
                                        : piMarkRadius + 12 + lineHeight * k;
            svg.text(x, y + offset, label[k], "middle", 10, colour);
        }
    }
    svg.raw("</g>\n</svg>\n");
    return out;
}

} // namespace gw
