#include "ui/fields/integer_input_line.h"

#include "core/support/numeric_text.h"

namespace gw {

void IntegerInputLine::getData(tv::DataOut rec) const
{
    tv::putU16(rec, 0, integerFieldValue(text()));
}

void IntegerInputLine::setData(tv::DataIn rec)
{
    setText(integerFieldText(tv::getU16(rec, 0)));
}

} // namespace gw
