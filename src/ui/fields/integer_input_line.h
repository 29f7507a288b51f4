#pragma once
// The input line of a 16-bit whole number. Its data is the 2-byte word; the text shows it
// unsigned, without leading blanks or zeros. It brings no validator: a dialog gives it the
// framework's integer range validator.

#include "tv/input_line.h"

namespace gw {

class IntegerInputLine : public tv::InputLine {
public:
    using tv::InputLine::InputLine;

    std::size_t dataSize() const override { return 2; }
    // The low 16 bits of the converted text; 0 when it does not convert.
    void getData(tv::DataOut rec) const override;
    void setData(tv::DataIn rec) override;
};

} // namespace gw
