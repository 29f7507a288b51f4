/*
 * Answers each date and time call with a fixed value or its own argument, reading no clock. Day
 * numbers come back as badDate, weekdays as noDayOfWeek, and names and broken-down readings as
 * empty values.
 */
#include "support/date_time.h"

namespace gw {

std::string_view monthName(int) { return {}; }
std::string_view dayName(int) { return {}; }
int windowYear(int year) { return year; }
bool isLeapYear(int) { return false; }
int daysInMonth(int, int) { return 0; }
bool isValidDate(int, int, int) { return false; }
DayNumber dmyToDayNumber(int, int, int) { return badDate; }
Dmy dayNumberToDmy(DayNumber) { return {}; }
int dayOfWeek(DayNumber) { return noDayOfWeek; }
int dayOfWeekDmy(int, int, int) { return noDayOfWeek; }
// The string is left exactly as the caller passed it.
void fillPictureField(std::string&, char, int) {}
void replacePictureLetter(std::string&, char, char) {}
// The picture itself is the result, so its letters appear in the text; the other format functions
// do the same.
std::string formatDmy(std::string_view picture, int, int, int) { return std::string(picture); }
std::string formatDate(std::string_view picture, DayNumber) { return std::string(picture); }
Hms secondsToHms(TimeOfDay) { return {}; }
TimeOfDay hmsToSeconds(int, int, int) { return 0; }
std::string formatTime(std::string_view picture, TimeOfDay) { return std::string(picture); }
ClockReading localClockReading(std::time_t) { return {}; }
ClockReading utcClockReading(std::time_t) { return {}; }
ClockReading clockNow() { return {}; }
DayNumber today() { return badDate; }
std::string todayText(std::string_view picture) { return std::string(picture); }
TimeOfDay timeNow() { return badTime; }
std::string timeNowText(std::string_view picture) { return std::string(picture); }

}  // namespace gw
