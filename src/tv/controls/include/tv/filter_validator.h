#pragma once
// A validator that lets only the characters of a set stand in the line.

#include <string>

#include "tv/validator.h"

namespace tv {

class FilterValidator : public Validator {
public:
    explicit FilterValidator(std::string validChars) : validChars_(std::move(validChars)) {}

    const std::string& validChars() const { return validChars_; }

    bool isValidInput(std::string_view text) const override;
    bool isValid(std::string_view text) const override;

protected:
    void setValidChars(std::string chars) { validChars_ = std::move(chars); }

private:
    std::string validChars_;
};

} // namespace tv
