#include "tv/calculator_engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tv {

namespace {
int digitCount(const std::string& number)
{
    int count = 0;
    for (const char c : number)
        count += (c >= '0' && c <= '9') ? 1 : 0;
    return count;
}
} // namespace

void CalculatorEngine::clear()
{
    state_ = State::first;
    number_ = "0";
    pending_ = '=';
    operand_ = 0;
}

double CalculatorEngine::value() const
{
    return std::strtod(number_.c_str(), nullptr);
}

void CalculatorEngine::show(double v)
{
    if (!std::isfinite(v)) {
        state_ = State::error;
        number_ = "Error";
        return;
    }
    if (v == 0) v = 0; // no "-0"
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", maxDigits, v);
    number_ = text;
}

bool CalculatorEngine::press(char key)
{
    if (key == 'C' || key == 'c') {
        clear();
        return true;
    }
    const bool known = (key >= '0' && key <= '9') || key == '.' || key == '+' || key == '-' ||
                       key == '*' || key == '/' || key == '=' || key == '\r' || key == '%' ||
                       key == '_' || key == '\b';
    if (!known) return false;
    if (state_ == State::error) return true; // only Clear leaves the error
    switch (key) {
    case '.':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        typeDigit(key);
        break;
    case '_':
        changeSign();
        break;
    case '\b':
        backspace();
        break;
    case '%':
        percent();
        break;
    case '\r':
        applyOperator('=');
        break;
    default:
        applyOperator(key);
        break;
    }
    return true;
}

void CalculatorEngine::typeDigit(char digit)
{
    if (state_ == State::first) {
        number_ = "0";
        state_ = State::valid;
    }
    if (digit == '.') {
        if (number_.find('.') == std::string::npos) number_ += '.';
        return;
    }
    if (digitCount(number_) >= maxDigits) return;
    if (number_ == "0")
        number_ = digit;
    else if (number_ == "-0")
        number_ = std::string("-") + digit;
    else
        number_ += digit;
}

void CalculatorEngine::changeSign()
{
    if (number_ == "0") return;
    if (number_.front() == '-')
        number_.erase(0, 1);
    else
        number_.insert(0, 1, '-');
}

void CalculatorEngine::backspace()
{
    if (state_ == State::first) return; // a result is not edited
    number_.pop_back();
    if (number_.empty() || number_ == "-") number_ = "0";
}

void CalculatorEngine::percent()
{
    // 200 + 5 % gives 10 (5 percent of 200), ready to be added; 200 * 5 % multiplies by 0.05.
    const double v = value();
    if (pending_ == '+' || pending_ == '-')
        show(operand_ * v / 100);
    else
        show(v / 100);
    if (state_ != State::error) state_ = State::valid;
}

void CalculatorEngine::applyOperator(char op)
{
    if (state_ == State::first && pending_ != '=') {
        pending_ = op; // two operators in a row: the second one counts
        return;
    }
    const double v = value();
    double result = v;
    switch (pending_) {
    case '+':
        result = operand_ + v;
        break;
    case '-':
        result = operand_ - v;
        break;
    case '*':
        result = operand_ * v;
        break;
    case '/':
        if (v == 0) {
            show(NAN);
            return;
        }
        result = operand_ / v;
        break;
    default:
        break;
    }
    show(result);
    if (state_ == State::error) return;
    operand_ = result;
    pending_ = op;
    state_ = State::first;
}

} // namespace tv
