#include "tv/filter_validator.h"

namespace tv {

bool FilterValidator::isValidInput(std::string_view text) const
{
    return text.find_first_not_of(validChars_) == std::string_view::npos;
}

bool FilterValidator::isValid(std::string_view text) const
{
    return isValidInput(text);
}

} // namespace tv
