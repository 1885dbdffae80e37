/*
 * Converts between calendar dates and seconds with integer day counts, and runs a clock from two
 * bases taken together: a local time and the unscaled game time at which it held. The current time
 * is the first plus the unscaled time passed since, so both must be replaced together, as set()
 * does; start_real() reads the machine's clock once and goes through it.
 */
#include "engine/core/device_clock.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 and day 135080 within it sum to
    // 719468, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int days_in_month(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

int64_t to_seconds(const CivilTime& t) {
    return days_from_civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) *
               86400 +
           t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime from_seconds(int64_t seconds) {
    // Rounds down so the remainder is never negative: -1 gives day -1 and 86399 seconds, which is
    // 23:59:59 on 1969-12-31.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rem = seconds - days * 86400;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 10 and 11 are January and February, whose year is then raised by one.
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

bool parse_civil(const std::string& text, CivilTime& t) {
    char tail = 0;
    // The final %c catches trailing text: it would make seven conversions, so exactly six means
    // nothing follows. `t` may be partly or wholly overwritten even when the result is false.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return false;
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= days_in_month(t.year, t.month) &&
           t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
           t.second < 60;
}

void DeviceClock::start_real(double unscaled_now) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CivilTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    set(t, static_cast<int>(local.tm_gmtoff / 60), unscaled_now);
}

void DeviceClock::set(const CivilTime& local, int utc_offset_minutes, double unscaled_now) {
    base_local_ = to_seconds(local);
    base_unscaled_ = unscaled_now;
    utc_offset_minutes_ = utc_offset_minutes;
}

int64_t DeviceClock::local_seconds(double unscaled_now) const {
    // The small addition keeps rounding error in the subtraction from losing a second:
    // 2.9999999999 counts as 3.
    return base_local_ + static_cast<int64_t>(std::floor(unscaled_now - base_unscaled_ + 1e-9));
}

}  // namespace eng
