#pragma once
// A static text built from a format with one string parameter: "%s" in the format stands for
// the parameter ("\x03%s" shows the parameter centred). It carries no data record; its owner
// sets the parameter.

#include "tv/static_text.h"

namespace tv {

class ParamText : public StaticText {
public:
    ParamText(const Rect& bounds, std::string format);

    const std::string& param() const { return param_; }
    void setParam(std::string param);

    std::string text() const override;

private:
    std::string format_;
    std::string param_;
};

} // namespace tv
