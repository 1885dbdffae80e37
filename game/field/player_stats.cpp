/*
 * Describes the hero's stats and their skill records to the engine's reflection, and plays the
 * hero's effect sounds. Each member is registered under a text name next to its pointer, fields
 * first and then the operations. The calculations behind those operations live in
 * player_growth.cpp; only the sound player is defined here, and it needs an audio source on the
 * same object.
 */
#include "game/field/player_stats.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The record has no described base, hence void. Its names equal the member names, and a renamed
// member needs its string considered separately, since the compiler does not compare the two.
ENG_DESCRIBE(player_stats_arr, void) {
    t.field("name", &player_stats_arr::name);
    t.field("player_skilllevel", &player_stats_arr::player_skilllevel);
    t.field("max_skilllevel", &player_stats_arr::max_skilllevel);
    t.field("player_skillexp", &player_stats_arr::player_skillexp);
    t.field("text_skilllevel", &player_stats_arr::text_skilllevel);
    t.field("gage_skillexp", &player_stats_arr::gage_skillexp);
    t.field("max", &player_stats_arr::max);
}

// Covers the saved values, the scene values and the ones worked out at run time alike; only the
// private registry link is left out. A new field or operation has to be added here by hand to be
// described.
ENG_DESCRIBE(player_stats, eng::Component) {
    t.field("player_arr", &player_stats::player_arr);
    t.field("level_point", &player_stats::level_point);
    t.field("atk_plus_onoff", &player_stats::atk_plus_onoff);
    t.field("atk_plustime", &player_stats::atk_plustime);
    t.field("player_level", &player_stats::player_level);
    t.field("player_exp", &player_stats::player_exp);
    t.field("text_level_point", &player_stats::text_level_point);
    t.field("text_atk_plustime", &player_stats::text_atk_plustime);
    t.field("text_player_level", &player_stats::text_player_level);
    t.field("icon_levelup", &player_stats::icon_levelup);
    t.field("gage_player_exp", &player_stats::gage_player_exp);
    t.field("player_atk", &player_stats::player_atk);
    t.field("player_def", &player_stats::player_def);
    t.field("player_speed", &player_stats::player_speed);
    t.field("atklevelplus", &player_stats::atklevelplus);
    t.field("hplevelplus", &player_stats::hplevelplus);
    t.field("speedlevelplus", &player_stats::speedlevelplus);
    t.field("itemeffect_speed", &player_stats::itemeffect_speed);
    t.field("itemeffect_atk", &player_stats::itemeffect_atk);
    t.field("itemeffect_exp", &player_stats::itemeffect_exp);
    t.field("itemeffect_helth", &player_stats::itemeffect_helth);
    t.field("itemeffect_masic", &player_stats::itemeffect_masic);
    t.field("itemeffect_bat", &player_stats::itemeffect_bat);
    t.field("itemeffect_fevertime", &player_stats::itemeffect_fevertime);
    t.field("speed_down", &player_stats::speed_down);
    t.field("sound_effect", &player_stats::sound_effect);
    t.op("effectsound_play", &player_stats::effectsound_play);
    t.op("exp_to_level", &player_stats::exp_to_level);
    t.op("check_player_level", &player_stats::check_player_level);
    t.op("level_up", &player_stats::level_up);
    t.op("btn_stats_up", &player_stats::btn_stats_up);
    t.op("skilllevel_up", &player_stats::skilllevel_up);
    t.op("check_player_stats", &player_stats::check_player_stats);
    t.op("check_icon_levelup", &player_stats::check_icon_levelup);
    t.op("check_atkplus", &player_stats::check_atkplus);
    t.op("randomint", &player_stats::randomint);
    t.op("randomfloat", &player_stats::randomfloat);
}

// An index outside the list is logged and plays nothing, so a short list in the scene costs a
// sound and not a crash. The negative test comes first because the cast would turn -1 into a huge
// number.
void player_stats::effectsound_play(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= sound_effect.size()) {
        eng::log_error("sound_effect: no element {} (the list has {})", a, sound_effect.size());
        return;
    }
    // Without an audio source on the component's object the call ends silently.
    if (eng::AudioSource* source = GetComponent<eng::AudioSource>())
        source->PlayOneShot(sound_effect[a], 1, {"effect", a});
}

}  // namespace game
