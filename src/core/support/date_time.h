#pragma once
// Calendar arithmetic and picture formatting of dates and times.
//
// Days are counted from 1 January 1600 (day 0) in the Gregorian calendar; valid dates run to
// 31 December 3999 (day 876581). Two-digit years are windowed into 1900 to 1999. A picture is a
// text in which letters stand for fields (m month, d day, y year, n month name, w day name;
// h hours, m minutes, s seconds, t am/pm letter, e its 'm'); every other character is copied.
// A field in small letters pads a number with zeros, in capitals with blanks; a name field in
// capitals is written upper-cased. Pictures are cut to 40 characters before use.
//
// Everything here is a pure function of its arguments except today, timeNow, clockNow and
// the *Text operations, which read the system clock; pass a fixed time to the pure forms to
// test them.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace gw {

using DayNumber = std::int32_t;
inline constexpr DayNumber badDate = -1;
using TimeOfDay = std::int32_t; // seconds since midnight, 0 to 86399
inline constexpr TimeOfDay badTime = -1;

inline constexpr int noDayOfWeek = 7; // the day of week of badDate
inline constexpr std::size_t maxPictureLength = 40;

// Formatting settings; nothing in the program changes them.
inline constexpr int centuryThreshold = 1900;
inline constexpr char dateSeparator = '/';
inline constexpr char timeSeparator = ':';
inline constexpr bool upperCaseAmPm = false;
inline constexpr char amLetter = 'a';
inline constexpr char pmLetter = 'p';

struct Dmy {
    int day = 0, month = 0, year = 0;
    friend bool operator==(const Dmy&, const Dmy&) = default;
};

struct Hms {
    int hours = 0, minutes = 0, seconds = 0;
    friend bool operator==(const Hms&, const Hms&) = default;
};

// A reading of the clock: the date and the time of day.
struct ClockReading {
    DayNumber date = badDate;
    TimeOfDay time = badTime;
    friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// "January" .. "December" for 1 to 12, "Sunday" .. "Saturday" for 0 to 6; empty otherwise.
std::string_view monthName(int month);
std::string_view dayName(int dayOfWeek);

// A year below 100 becomes 1900 + year (2000 + year if that is below centuryThreshold).
int windowYear(int year);
bool isLeapYear(int year);
// 28 to 31; 0 for a month outside 1..12. The year is windowed.
int daysInMonth(int month, int year);
// Day 1 or later, year 1600 to 3999, month 1 to 12, day within the month; year windowed.
bool isValidDate(int day, int month, int year);

// The day number of a date (year windowed), badDate when the date is not valid.
DayNumber dmyToDayNumber(int day, int month, int year);
// The date of a day number; all three 0 for badDate.
Dmy dayNumberToDmy(DayNumber n);
// 0 Sunday .. 6 Saturday; 7 for badDate.
int dayOfWeek(DayNumber n);
int dayOfWeekDmy(int day, int month, int year);

// Fills the first run of `letter` in the picture (small form looked for first, then the
// capital) with `value`: a number right-aligned, or for 'n' and 'w' a month or day name cut or
// blank-padded to the field. Nothing happens when the letter does not occur.
void fillPictureField(std::string& picture, char letter, int value);
// Replaces every occurrence of `letter`, in either case, by `ch`.
void replacePictureLetter(std::string& picture, char letter, char ch);

std::string formatDmy(std::string_view picture, int day, int month, int year);
// For badDate the date letters become blanks, the rest of the picture stays.
std::string formatDate(std::string_view picture, DayNumber n);

// Hours, minutes, seconds of a time; all 0 for badTime.
Hms secondsToHms(TimeOfDay t);
// (3600 h + 60 m + s) mod 86400, hours taken mod 24.
TimeOfDay hmsToSeconds(int hours, int minutes, int seconds);
// A 't' in the picture selects the 12-hour clock with its am/pm letter. For badTime the time
// letters become blanks.
std::string formatTime(std::string_view picture, TimeOfDay t);

// The local date and time of a moment (whole seconds), or its UTC date and time.
ClockReading localClockReading(std::time_t when);
ClockReading utcClockReading(std::time_t when);
// The local date and time now.
ClockReading clockNow();

DayNumber today();
std::string todayText(std::string_view picture);
TimeOfDay timeNow();
std::string timeNowText(std::string_view picture);

} // namespace gw
