/*
 * Pins calendar arithmetic, picture formatting and clock readings to worked values. Day numbers
 * run from 1 January 1600 as 0 to 31 December 3999 as 876581, times are seconds since midnight,
 * and badDate and badTime stand for no value. Tables check single conversions, then a walk over
 * the whole range checks that the two day-number conversions undo each other. Picture and clock
 * tests build on those conversions, so a broken conversion can also fail tests further down.
 */
#include <gtest/gtest.h>

#include "core/support/date_time.h"

namespace gw {
namespace {

TEST(Calendar, YearWindow)
{
    EXPECT_EQ(windowYear(94), 1994);
    EXPECT_EQ(windowYear(5), 1905);
    EXPECT_EQ(windowYear(0), 1900);
    // Only 0 to 99 are moved into the 1900s. 100 stays 100, which is below 1600, so isValidDate
    // refuses it further down.
    EXPECT_EQ(windowYear(100), 100);
    EXPECT_EQ(windowYear(-1), -1);
    // A windowed year lies outside 0 to 99, so applying the window twice changes nothing.
    EXPECT_EQ(windowYear(windowYear(94)), 1994);
    EXPECT_EQ(dmyToDayNumber(5, 3, 94), dmyToDayNumber(5, 3, 1994));
    EXPECT_FALSE(isValidDate(1, 1, 100));
}

TEST(Calendar, Validity)
{
    struct Case {
        int day, month, year;
        bool valid;
    };
    // The February rows cover the century rule: 1900 and 2100 are not divisible by 400 and have no
    // 29th, while 1600 and 2000 do. The others step just over each limit of year, month and day.
    const Case cases[] = {
        {29, 2, 1900, false}, {29, 2, 2100, false}, {29, 2, 1600, true},  {29, 2, 2000, true},
        {31, 12, 3999, true}, {1, 1, 4000, false},  {1, 1, 1600, true},   {31, 12, 1599, false},
        {0, 1, 1994, false},  {32, 1, 1994, false}, {31, 4, 1994, false}, {1, 13, 1994, false},
        {1, 0, 1994, false},  {-1, 1, 1994, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidDate(c.day, c.month, c.year), c.valid)
            << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(daysInMonth(2, 96), 29);
    // A month out of range gives 0 days, so no day can be valid in it.
    EXPECT_EQ(daysInMonth(13, 1994), 0);
}

TEST(Calendar, DayNumbers)
{
    struct Case {
        int day, month, year;
        DayNumber n;
    };
    // 1600 is a leap year: January takes 0 to 30, so 29 February is 31 + 28 = 59 and 1 March is
    // 60. A full cycle of 400 years has 146097 days, which is the number of 1 January 2000.
    const Case cases[] = {
        {1, 1, 1600, 0},        {31, 1, 1600, 30},     {29, 2, 1600, 59},
        {1, 3, 1600, 60},       {1, 1, 1900, 109573},  {1, 1, 2000, 146097},
        {31, 12, 3999, 876581}, {1, 1, 4000, badDate}, {29, 2, 1900, badDate},
        {15, 6, 1599, badDate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dmyToDayNumber(c.day, c.month, c.year), c.n)
            << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(dayNumberToDmy(badDate), (Dmy{0, 0, 0}));
}

// Walking the calendar one day at a time must meet both conversions at every day.
TEST(Calendar, ConversionsAgreeWithCalendarWalk)
{
    Dmy date{1, 1, 1600};
    for (DayNumber n = 0; n <= 876581; ++n) {
        ASSERT_EQ(dmyToDayNumber(date.day, date.month, date.year), n) << n;
        ASSERT_EQ(dayNumberToDmy(n), date) << n;
        // The day is raised before the comparison, so the month rolls over only once its last day
        // has been checked.
        if (++date.day > daysInMonth(date.month, date.year)) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
    // The last pass also advances the date, leaving it one day past the supported range.
    EXPECT_EQ(date, (Dmy{1, 1, 4000}));
}

TEST(Calendar, DayOfWeek)
{
    EXPECT_EQ(dayOfWeek(0), 6); // 1 January 1600, a Saturday
    EXPECT_EQ(dayOfWeekDmy(4, 7, 1994), 1);
    // 146097 is 7 * 20871, so this day has the same weekday as day 0. Sunday would be 0, as Monday
    // is 1 and Saturday 6.
    EXPECT_EQ(dayOfWeekDmy(1, 1, 2000), 6);
    EXPECT_EQ(dayOfWeek(badDate), noDayOfWeek);
    EXPECT_EQ(dayOfWeekDmy(30, 2, 2000), noDayOfWeek);
}

TEST(DatePicture, WorkedExamples)
{
    struct Case {
        const char* picture;
        int day, month, year;
        const char* text;
    };
    // The length of a letter's run is the field width. For day and month numbers a small letter
    // pads with zeros and a capital with blanks; for names a capital asks for capitals. Names are
    // cut or blank-filled to the width, and a year keeps its last digits, so yy gives 94.
    const Case cases[] = {
        {"mm\\dd\\yy", 5, 3, 1994, "03\\05\\94"},
        {"nnn dd, yyyy", 4, 7, 1994, "Jul 04, 1994"},
        {"NNN", 4, 7, 1994, "JUL"},
        {"wwwwwwwwww", 4, 7, 1994, "Monday    "},
        {"WWW nnnnnnnnn", 4, 7, 1994, "MON July     "},
        {"DD/MM/YYYY", 5, 3, 1994, " 5/ 3/1994"},
        {"mm/dd/yy", 5, 3, 94, "03/05/94"},
        // Only the first run of a letter is a field.
        {"dd-dd", 5, 3, 1994, "05-dd"},
        {"yyyyyy", 5, 3, 1994, "001994"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDmy(c.picture, c.day, c.month, c.year), c.text) << c.picture;
    EXPECT_EQ(formatDate("nnn dd, yyyy", dmyToDayNumber(4, 7, 1994)), "Jul 04, 1994");
}

TEST(DatePicture, BadDateBlanksTheFields)
{
    // Field letters turn into blanks one for one and the other characters stay, so the text keeps
    // the length of its picture.
    EXPECT_EQ(formatDate("mm\\dd\\yy", badDate), "  \\  \\  ");
    EXPECT_EQ(formatDate("(NNN d, Y w)", badDate), "(     ,    )");
}

TEST(DatePicture, LongPictureIsCutToForty)
{
    // The picture has 52 characters; the cut leaves the two of the day and 38 points.
    std::string picture = "dd" + std::string(50, '.');
    std::string text = formatDmy(picture, 5, 3, 1994);
    EXPECT_EQ(text, "05" + std::string(38, '.'));
    EXPECT_EQ(formatTime(picture, 0).size(), 40u);
    EXPECT_EQ(formatDate(picture, badDate).size(), 40u);
}

TEST(TimePicture, WorkedExamples)
{
    struct Case {
        const char* picture;
        int hours, minutes, seconds;
        const char* text;
    };
    // With "te" in the picture the hours run from 12 through 1 to 11, so 0:05 reads 12:05am and
    // 13:07 reads 01:07pm. Without it they stay on the 24-hour clock.
    const Case cases[] = {
        {"hh:mmte", 0, 5, 0, "12:05am"},         {"hh:mmte", 12, 0, 0, "12:00pm"},
        {"hh:mmte", 13, 7, 0, "01:07pm"},        {"hh:mmte", 11, 59, 59, "11:59am"},
        {"HH:mm:sste ", 9, 3, 4, " 9:03:04am "}, {"hh:mm", 13, 7, 0, "13:07"},
        {"hh:mm:ss", 0, 0, 9, "00:00:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTime(c.picture, hmsToSeconds(c.hours, c.minutes, c.seconds)), c.text)
            << c.picture << " " << c.hours << ":" << c.minutes;
    // Unlike the digits, the am mark is not blanked for a bad time.
    EXPECT_EQ(formatTime("hh:mmte", badTime), "  :  am");
}

TEST(TimeOfDay, SplitAndJoin)
{
    EXPECT_EQ(secondsToHms(86399), (Hms{23, 59, 59}));
    EXPECT_EQ(secondsToHms(3725), (Hms{1, 2, 5}));
    EXPECT_EQ(secondsToHms(badTime), (Hms{0, 0, 0}));
    EXPECT_EQ(hmsToSeconds(1, 2, 5), 3725);
    // The sum wraps at 86400 seconds: 25 hours leave 3600, and 23:59:60 is exactly one day, so 0.
    EXPECT_EQ(hmsToSeconds(25, 0, 0), 3600);
    EXPECT_EQ(hmsToSeconds(23, 59, 60), 0);
}

// 1700000000 is 19675 days of 86400 s plus 80000 s, and 80000 s is 22:13:20.
TEST(Clock, ReadingOfAFixedMoment)
{
    // 1700000000 s after the epoch: 14 November 2023, 22:13:20 UTC.
    EXPECT_EQ(utcClockReading(1700000000),
              (ClockReading{dmyToDayNumber(14, 11, 2023), hmsToSeconds(22, 13, 20)}));
    EXPECT_EQ(utcClockReading(0), (ClockReading{dmyToDayNumber(1, 1, 1970), 0}));
    // The present moment cannot be predicted, so only the ranges of its parts are checked.
    ClockReading now = clockNow();
    EXPECT_NE(now.date, badDate);
    EXPECT_GE(now.time, 0);
    EXPECT_LT(now.time, 86400);
}

} // namespace
} // namespace gw
