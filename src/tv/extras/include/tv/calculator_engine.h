#pragma once
// The arithmetic of the calculator window: a four-function pocket calculator.
//
// Keys are characters: '0'..'9', '.', '+', '-', '*', '/', '=' (Enter too), '%', '_' for the
// sign change, 'C' for clear and '\b' for backspace. Operators work left to right as they
// are pressed (2 + 3 * 4 = gives 20, as on a pocket calculator), and an operator pressed
// after another one replaces it. Dividing by zero, or any result that is not a finite
// number, shows "Error" until Clear.

#include <string>

namespace tv {

class CalculatorEngine {
public:
    static constexpr int maxDigits = 15; // digits a typed number may have

    CalculatorEngine() { clear(); }

    // Handles one key; false for a key the calculator does not know.
    bool press(char key);
    void clear();

    const std::string& display() const { return number_; }
    bool hasError() const { return state_ == State::error; }

private:
    enum class State { first, valid, error };

    double value() const;
    void show(double v);
    void typeDigit(char digit);
    void applyOperator(char op);
    void percent();
    void changeSign();
    void backspace();

    State state_ = State::first;
    std::string number_;
    char pending_ = '=';
    double operand_ = 0;
};

} // namespace tv
