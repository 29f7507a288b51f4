/*
 * Fixes both scales once, as picture units per station and per elevation unit.
 */
#include "core/profile/plot_scale.h"

namespace gw {

PlotScale::PlotScale(StationRange range, double low, double high, double width, double height)
    : range_(range), high_(high), xPerStation_(width / range.span()),
      yPerElevation_(height / (high - low))
{
}

} // namespace gw
