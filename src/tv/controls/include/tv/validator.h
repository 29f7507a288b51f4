#pragma once
// A validator watches the text of an input line: its character filter refuses keystrokes that
// would bring an unwanted character into the line, and when the dialog is accepted isValid
// judges the finished text and error tells the user why it was refused.

#include <string_view>

namespace tv {

class Validator {
public:
    Validator() = default;
    Validator(const Validator&) = delete;
    Validator& operator=(const Validator&) = delete;
    virtual ~Validator() = default;

    // Whether a text that an edit would produce may stand in the line while it is typed.
    virtual bool isValidInput(std::string_view text) const;
    // Whether the finished text is acceptable.
    virtual bool isValid(std::string_view text) const;
    // Tells the user why the text was refused (a message box); the base says nothing.
    virtual void error();

    // isValid, and error when it fails.
    bool validate(std::string_view text);
};

} // namespace tv
