/*
 * Accepts all text by default; validate asks isValid and calls error when the text is refused.
 */
#include "tv/validator.h"

namespace tv {

bool Validator::isValidInput(std::string_view) const
{
    return true;
}
bool Validator::isValid(std::string_view) const
{
    return true;
}
void Validator::error() {}

bool Validator::validate(std::string_view text)
{
    if (isValid(text)) return true;
    error();
    return false;
}

} // namespace tv
