#pragma once
// The device's calendar clock. It starts at the real clock unless set, then advances with
// unscaled game time only, so the console and tests control it completely.

#include <cstdint>
#include <string>

namespace eng {

/// A calendar moment, broken down.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// Seconds since 1970-01-01 00:00:00 of the same (naive) calendar, and back.
int64_t to_seconds(const CivilTime& t);
CivilTime from_seconds(int64_t seconds);
/// Parses "YYYY-MM-DDTHH:MM:SS"; false when malformed or out of range.
bool parse_civil(const std::string& text, CivilTime& out);

class DeviceClock {
public:
    /// Starts at the machine's local time and offset.
    void start_real(double unscaled_now);
    void set(const CivilTime& local, int utc_offset_minutes, double unscaled_now);

    /// Local time, as seconds of the naive local calendar.
    int64_t local_seconds(double unscaled_now) const;
    CivilTime local(double unscaled_now) const { return from_seconds(local_seconds(unscaled_now)); }
    /// Unix time.
    int64_t utc_seconds(double unscaled_now) const {
        return local_seconds(unscaled_now) - int64_t{utc_offset_minutes_} * 60;
    }
    /// Unix time with the fraction of the current second.
    double utc_time(double unscaled_now) const {
        return static_cast<double>(base_local_ - int64_t{utc_offset_minutes_} * 60) +
               (unscaled_now - base_unscaled_);
    }
    int utc_offset_minutes() const { return utc_offset_minutes_; }

private:
    int64_t base_local_ = 0;
    double base_unscaled_ = 0;
    int utc_offset_minutes_ = 0;
};

}  // namespace eng
