// plot: the profile as an SVG picture, the same content as the Profile View window.

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "batch/batch_commands.h"
#include "batch/output_file.h"
#include "batch/project_io.h"
#include "core/profile/profile_svg.h"
#include "core/support/io_error.h"
#include "core/support/text_util.h"
#include "core/support/user_messages.h"

namespace gw::batch {

namespace {

constexpr int defaultWidth = 1200;
constexpr int defaultHeight = 600;

void sayCouldNotOpen(UserInteraction& ui, IoStatus status)
{
    reportFileError(ui, fileText::couldNotOpen, status);
}

void sayFileError(UserInteraction& ui, IoStatus status)
{
    reportFileError(ui, fileText::fileError, status);
}

const OutputMessages pictureOutputMessages = {sayCouldNotOpen, sayFileError};

// --width or --height: a whole number of pixels within the limits of a picture.
int pictureSize(const ParsedCommand& command, std::string_view option, int absent)
{
    const std::optional<double> value = command.real(option);
    if (!value) return absent;
    if (*value != std::floor(*value) || *value < svgMinimumSize || *value > svgMaximumSize)
        throw usageError(std::string(option) + " " + *command.value(option) +
                         " is not a whole number from " + longToText(svgMinimumSize) + " to " +
                         longToText(svgMaximumSize));
    return static_cast<int>(*value);
}

void writeText(const std::string& path, const std::string& text, UserInteraction& ui)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        sayCouldNotOpen(ui, ioStatusFromErrno(errno, io::diskWrite));
        return;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int error = errno;
    if (std::fclose(file) != 0 || !written)
        sayFileError(ui, ioStatusFromErrno(written ? errno : error, io::diskWrite));
}

} // namespace

int runPlot(const ParsedCommand& command, BatchContext& context)
{
    const std::optional<std::string> out = command.value("-o");
    if (!out) throw usageError("plot needs -o FILE.svg");
    SvgPicture picture;
    picture.width = pictureSize(command, "--width", defaultWidth);
    picture.height = pictureSize(command, "--height", defaultHeight);

    AlignmentDocument doc;
    if (!openProject(command.positional(0), doc, context.ui)) return exitFailure;
    if (doc.piCount() == 0)
        throw BatchError{"the project has no PIs: there is no profile to draw", exitRefused};
    const gw::StationRange whole = wholeProfileRange(doc);
    picture.range = {command.real("--from", whole.from), command.real("--to", whole.to)};
    if (!(picture.range.from < picture.range.to))
        throw usageError("the range from " + realToText(picture.range.from, 0, 2) + " to " +
                         realToText(picture.range.to, 0, 2) + " is empty");

    context.ui.showPathAs(*out, *out);
    const std::string svg = profileSvg(doc, picture);
    const int status =
        writeOutputFile(*out, context.ui, pictureOutputMessages,
                        [&](const std::string& path) { writeText(path, svg, context.ui); });
    if (status == exitSuccess) reportFileDone(context.ui, fileText::fileWritten, *out);
    return status;
}

} // namespace gw::batch
