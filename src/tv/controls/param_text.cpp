/*
 * Puts a parameter into a format each time the text is asked for, so setParam just stores it and
 * redraws.
 */
#include "tv/param_text.h"

namespace tv {

ParamText::ParamText(const Rect& bounds, std::string format)
    : StaticText(bounds, {}), format_(std::move(format))
{
}

void ParamText::setParam(std::string param)
{
    param_ = std::move(param);
    drawView();
}

// Only the first "%s" takes the parameter; "%%" stands for a percent sign.
std::string ParamText::text() const
{
    std::string out;
    bool used = false;
    for (std::size_t i = 0; i < format_.size(); ++i) {
        // Other percent signs are copied as they stand, one at the very end too: "%s of %s" with 3
        // gives "3 of %s".
        if (format_[i] == '%' && i + 1 < format_.size()) {
            if (format_[i + 1] == 's' && !used) {
                out += param_;
                used = true;
                ++i;
                continue;
            }
            if (format_[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += format_[i];
    }
    return out;
}

} // namespace tv
