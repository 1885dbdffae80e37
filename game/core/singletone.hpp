#pragma once
// The settings and progress flags that outlive both scenes. A plain object, created on
// first use and never destroyed; the title scene loads it, the main scene reads it. The
// console reaches it as the root "singletone".

#include <cstdint>

#include "engine/reflect/describe.hpp"

namespace game {

class singletone {
public:
    ENG_RECORD(singletone)
    static singletone& Instance();

    int32_t lang_num = 0;            ///< the chosen language button ("lang_num")
    int32_t first_time = 0;          ///< 1 once the tutorial was finished ("first_time")
    int32_t ending_complete = 0;     ///< 1 once the final monster was beaten ("Ending_complete")
    int32_t BGM_onoff = 0;           ///< 0 music on, 1 off ("BGM_onoff")
    int32_t effect_sound_onoff = 0;  ///< 0 effect sounds on, 1 off ("Effect_sound_onoff")
    int32_t BGM_num = 0;             ///< the music track, 0 to 2 ("Bgm_num")
    int32_t On_tutorial = 0;         ///< the tutorial step, 0 not started, 8 finished
    /// 1: the battle's punch may be held instead of tapped ("Hold_punch"; off by default).
    int32_t hold_punch = 0;
    /// Seconds since 2017-01-01 00:00:00 device local time at the last pause or quit.
    int64_t Lastplaytime = 0;

    /// Stores the moment of leaving ("Last_playtime_GM") and makes it durable.
    void Check_lasttime_GM();
    /// Sets the world's `Interval` to the seconds since the stored moment of leaving,
    /// 0 to 100000 (0 when none is stored).
    void Check_time_GM();

private:
    singletone() = default;
};

}  // namespace game
