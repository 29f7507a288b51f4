#include "core/support/date_time.h"

#include <array>

#include "core/support/text_util.h"

namespace gw {

namespace {

constexpr std::array<std::string_view, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
constexpr std::array<std::string_view, 7> dayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

constexpr int firstYear = 1600;
constexpr int lastYear = 3999;
constexpr int daysIn400Years = 146097;
constexpr int daysIn4Years = 1461;
// Day number of 1 March 1600, where the March-based year arithmetic starts.
constexpr DayNumber firstMarch1600 = 60;
constexpr int numberFieldWidth = 40;
constexpr TimeOfDay secondsPerDay = 86400;

bool isSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

std::string cutPicture(std::string_view picture)
{
    return std::string(picture.substr(0, maxPictureLength));
}

void replaceChar(std::string& text, char from, char to)
{
    for (char& c : text)
        if (c == from) c = to;
}

} // namespace

std::string_view monthName(int month)
{
    return month >= 1 && month <= 12 ? monthNames[month - 1] : std::string_view{};
}

std::string_view dayName(int dayOfWeek)
{
    return dayOfWeek >= 0 && dayOfWeek <= 6 ? dayNames[dayOfWeek] : std::string_view{};
}

int windowYear(int year)
{
    if (year < 0 || year >= 100) return year;
    return 1900 + year < centuryThreshold ? 2000 + year : 1900 + year;
}

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int month, int year)
{
    constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return lengths[month - 1] + (month == 2 && isLeapYear(windowYear(year)) ? 1 : 0);
}

bool isValidDate(int day, int month, int year)
{
    year = windowYear(year);
    return day >= 1 && year >= firstYear && year <= lastYear && month >= 1 && month <= 12 &&
           day <= daysInMonth(month, year);
}

DayNumber dmyToDayNumber(int day, int month, int year)
{
    year = windowYear(year);
    if (!isValidDate(day, month, year)) return badDate;
    if (year == firstYear && month < 3) return month == 1 ? day - 1 : day + 30;
    // Years begin in March, so that the leap day is the last day of a year.
    if (month > 2)
        month -= 3;
    else {
        month += 9;
        year -= 1;
    }
    int y = year - firstYear;
    return (y % 100) * daysIn4Years / 4 + (y / 100) * daysIn400Years / 4 + (153 * month + 2) / 5 +
           day + 59;
}

Dmy dayNumberToDmy(DayNumber n)
{
    if (n < 0) return {};
    if (n < firstMarch1600) return n <= 30 ? Dmy{n + 1, 1, firstYear} : Dmy{n - 30, 2, firstYear};
    int i = 4 * (n - 59) - 1;
    int j = 4 * ((i % daysIn400Years) / 4) + 3;
    int year = 100 * (i / daysIn400Years) + j / daysIn4Years;
    int k = 5 * (((j % daysIn4Years) + 4) / 4) - 3;
    int month = k / 153;
    int day = ((k % 153) + 5) / 5;
    if (month < 10)
        month += 3;
    else {
        month -= 9;
        year += 1;
    }
    return {day, month, year + firstYear};
}

int dayOfWeek(DayNumber n)
{
    return n < 0 ? noDayOfWeek : (n + 6) % 7;
}

int dayOfWeekDmy(int day, int month, int year)
{
    return dayOfWeek(dmyToDayNumber(day, month, year));
}

void fillPictureField(std::string& picture, char letter, int value)
{
    const char capital = countryUpCase(letter);
    const char small =
        capital >= 'A' && capital <= 'Z' ? static_cast<char>(capital - 'A' + 'a') : letter;
    std::size_t first = picture.find(small);
    if (first == std::string::npos) first = picture.find(capital);
    if (first == std::string::npos) return;
    std::size_t end = first + 1;
    while (end < picture.size() && countryUpCase(picture[end]) == capital)
        ++end;
    const std::size_t width = end - first;

    const bool isName = capital == 'N' || capital == 'W';
    std::string text;
    if (isName)
        text = padRight(capital == 'N' ? monthName(value) : dayName(value), static_cast<int>(width))
                   .substr(0, width);
    else
        text = padLeft(longToText(value), numberFieldWidth);

    // Right ends meet: a number longer than its field keeps its last digits.
    for (std::size_t i = end, j = text.size(); i > first && j > 0;) {
        char& cell = picture[--i];
        char c = text[--j];
        if (isName && cell == capital)
            c = countryUpCase(c);
        else if (!isName && c == ' ' && isSmallLetter(cell))
            c = '0';
        cell = c;
    }
}

void replacePictureLetter(std::string& picture, char letter, char ch)
{
    const char capital = countryUpCase(letter);
    for (char& c : picture)
        if (countryUpCase(c) == capital) c = ch;
}

std::string formatDmy(std::string_view picture, int day, int month, int year)
{
    std::string text = cutPicture(picture);
    year = windowYear(year);
    int weekday = dayOfWeekDmy(day, month, year);
    fillPictureField(text, 'm', month);
    fillPictureField(text, 'd', day);
    fillPictureField(text, 'y', year);
    // Names last, so that their letters are never taken for fields.
    fillPictureField(text, 'n', month);
    fillPictureField(text, 'w', weekday);
    replaceChar(text, '/', dateSeparator);
    return text;
}

std::string formatDate(std::string_view picture, DayNumber n)
{
    if (n != badDate) {
        Dmy date = dayNumberToDmy(n);
        return formatDmy(picture, date.day, date.month, date.year);
    }
    std::string text = cutPicture(picture);
    for (char letter : {'m', 'n', 'd', 'y', 'w'})
        replacePictureLetter(text, letter, ' ');
    replaceChar(text, '/', dateSeparator);
    return text;
}

Hms secondsToHms(TimeOfDay t)
{
    if (t < 0) return {};
    int hours = t / 3600;
    t -= 3600 * hours;
    int minutes = t / 60;
    return {hours, minutes, t - 60 * minutes};
}

TimeOfDay hmsToSeconds(int hours, int minutes, int seconds)
{
    TimeOfDay t = (3600 * (hours % 24) + 60 * minutes + seconds) % secondsPerDay;
    return t < 0 ? t + secondsPerDay : t;
}

std::string formatTime(std::string_view picture, TimeOfDay t)
{
    std::string text = cutPicture(picture);
    Hms hms = secondsToHms(t);

    // The 'e' stands in for the 'm' of "am" and "pm" until the minutes are filled.
    std::size_t meridiemM = std::string::npos;
    char mLetter = upperCaseAmPm ? 'M' : 'm';
    if (std::size_t amPm = text.find('t'); amPm != std::string::npos) {
        char letter = hms.hours < 12 ? amLetter : pmLetter;
        text[amPm] = upperCaseAmPm ? countryUpCase(letter) : letter;
        meridiemM = text.find('e');
        if (hms.hours == 0)
            hms.hours = 12;
        else if (hms.hours > 12)
            hms.hours -= 12;
    }

    if (t == badTime)
        for (char letter : {'h', 'm', 's'})
            replacePictureLetter(text, letter, ' ');
    else {
        fillPictureField(text, 'h', hms.hours);
        fillPictureField(text, 'm', hms.minutes);
        fillPictureField(text, 's', hms.seconds);
    }
    replaceChar(text, ':', timeSeparator);
    if (meridiemM != std::string::npos) text[meridiemM] = mLetter;
    return text;
}

namespace {

ClockReading readingOf(const std::tm* fields)
{
    if (!fields) return {};
    return {dmyToDayNumber(fields->tm_mday, fields->tm_mon + 1, fields->tm_year + 1900),
            hmsToSeconds(fields->tm_hour, fields->tm_min, fields->tm_sec)};
}

} // namespace

ClockReading localClockReading(std::time_t when)
{
    std::tm fields{};
    return readingOf(localtime_r(&when, &fields));
}

ClockReading utcClockReading(std::time_t when)
{
    std::tm fields{};
    return readingOf(gmtime_r(&when, &fields));
}

ClockReading clockNow()
{
    return localClockReading(std::time(nullptr));
}

DayNumber today()
{
    return clockNow().date;
}

std::string todayText(std::string_view picture)
{
    return formatDate(picture, today());
}

TimeOfDay timeNow()
{
    return clockNow().time;
}

std::string timeNowText(std::string_view picture)
{
    return formatTime(picture, timeNow());
}

} // namespace gw
