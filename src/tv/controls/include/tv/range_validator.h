#pragma once
// The framework's integer range validator: a whole number from min to max, both included.
// Its filter lets digits and the plus sign through, and the minus sign only when the lower
// bound is negative.

#include <optional>
#include <string>

#include "tv/filter_validator.h"

namespace tv {

class RangeValidator : public FilterValidator {
public:
    RangeValidator(long min, long max);

    long min() const { return min_; }
    long max() const { return max_; }

    bool isValid(std::string_view text) const override;
    // "Value not in the range <min> to <max>" in an error box with an OK button.
    void error() override;
    std::string errorText() const;

    // A decimal whole number: an optional sign, then digits and nothing else.
    static std::optional<long> parse(std::string_view text);

private:
    long min_;
    long max_;
};

} // namespace tv
