/*
 * Builds the table of clips once and turns an entry of it into finished samples. Each entry pairs
 * a name with a generator function and the length limits that check_clips later applies; the
 * generator runs only when render_clip calls it. The raw sound is then finished by its kind: an
 * effect is trimmed, faded and set by its peak, while a loop is rounded off and set by its RMS.
 * Generators can therefore mix at levels of their own, as the final level is decided here.
 */
#include "catalogue.hpp"

#include "clips.hpp"
#include "effects.hpp"

namespace synth {

namespace {

// Effects share one pair of length limits, 0.03 to 3.0 seconds, so a longer one-shot fails
// check_clips unless the upper limit is raised here for them all.
ClipEntry effect(std::string name, std::string role, std::function<Samples()> make) {
    return {std::move(name), std::move(role), Kind::effect, std::move(make), 0.03f, 3.0f};
}

// Loops bring their own limits because their lengths differ widely: battle/loop may run 8 to 30
// seconds, the three music tracks 40 to 60.
ClipEntry loop(std::string name, std::string role, std::function<Samples()> make, float min_s,
               float max_s) {
    return {std::move(name), std::move(role), Kind::loop, std::move(make), min_s, max_s};
}

// An entry's name is also its file's path under the clip directory, so after a rename check_clips
// looks for the new file and reports the old one, if left behind, as not in the catalogue. The
// functions are stored here, not called, so building the table renders no audio.
std::vector<ClipEntry> build() {
    using namespace clips;
    return {
        effect("menu/menu_00", "menu 0: a screen opens (soft rising pop)", panel_open),
        effect("menu/menu_01", "menu 1: a screen closes (soft falling pop)", panel_close),
        effect("menu/menu_02", "menu 2: an ordinary button or tab tap", tap),
        effect("menu/menu_03", "menu 3: a talk screen opens (two-syllable talk blip)", talk),
        effect("menu/menu_04", "menu 4: a machine is repaired or upgraded (ratchet, clank, chime)",
               machine_fixed),
        effect("menu/menu_05", "menu 5: \"yum\", the zombie eats (hummed mm-mm and sparkle)", yum),
        effect("menu/menu_06", "menu 6: the vaccine effect (squirt, bubbles, shimmer)", vaccine),
        effect("menu/menu_07", "menu 7: the teleport effect (warbling rise and sparkle)", teleport),
        effect("menu/menu_08",
               "menu 8: the bank's keypad entry is confirmed (stamp and two-note chime)",
               bank_confirm),
        effect("menu/menu_09", "menu 9: an owned cart is put to use (hitch click and ready blips)",
               cart_switch),
        effect("menu/menu_10", "menu 10: the hero is moved to a spot (whoosh and arrival bell)",
               travel),
        effect("menu/menu_11", "menu 11: something is bought or sold (cash register ka-ching)",
               purchase),
        effect("menu/menu_12", "menu 12: a health item is used (gulps and a warm rising chime)",
               heal),
        effect("menu/menu_13", "menu 13: the sleep effect (falling music-box lullaby)", sleep),
        effect("menu/menu_14",
               "menu 14: success: a trade, exchange, skill step or pocket extension (jingle)",
               success),
        effect("menu/menu_15", "menu 15: the hero's first swing (low whoosh)", swing_low),
        effect("menu/menu_16", "menu 16: the hero's second swing (higher, quicker whoosh)",
               swing_high),
        effect("menu/menu_17", "menu 17: a field coin is picked up (two-note ding)", coin),
        effect("menu/menu_18", "menu 18: a cookie is chosen (crunch)", cookie),

        effect("effect/effect_00", "effect 0: a notice appears (two-note chime)", notice),
        effect("effect/effect_01", "effect 1: the hero takes damage (thud and grunt)", damage),
        effect("effect/effect_02", "effect 2: level-up and celebration (brass fanfare)",
               celebration),
        effect("effect/effect_03",
               "effect 3: the hero collapses, or the cookie is lost (sad brass fall)", collapse),
        effect("effect/effect_04", "effect 4: money and diamonds (shower of coins)", money),
        effect("effect/effect_05", "effect 5: fever starts (rising power-up)", fever),
        effect("effect/effect_06", "effect 6: a hit (also a machine's yield collected)", hit),
        effect("effect/effect_07",
               "effect 7: a critical hit, also one machine yield in three (hit with a metal ring)",
               critical),
        effect("effect/effect_08", "effect 8: a pile or monster breaks (crash of scrap)",
               break_pile),
        effect("effect/effect_09", "effect 9: the cookie wins (jackpot run and coins)", jackpot),
        effect("effect/effect_10", "effect 10: a punch in battle", punch),

        effect("intro/intro_00", "title 0: a panel opens", title_open),
        effect("intro/intro_01", "title 1: a language is chosen", title_choose),
        effect("intro/intro_02", "title 2: a panel closes", title_close),

        effect("battle/alert", "a monster is met: the battle alert", battle_alert),
        loop("battle/loop", "the battle music, looped while a battle runs", battle_theme, 8.0f,
             30.0f),
        effect("zombie/eat", "the zombie eats (chomps)", zombie_eat),
        effect("zombie/drink", "the zombie drinks (gulps and an \"ahh\")", zombie_drink),
        effect("zombie/change", "the zombie changes form (shimmer, puff, chime)", zombie_change),
        effect("hit/metal", "a crowbar blow on a metal junk pile", hit_metal),
        effect("hit/wood", "a crowbar blow on a wooden junk pile", hit_wood),
        effect("hit/glass", "a crowbar blow on a glass junk pile", hit_glass),
        effect("hit/monster", "a blow on a monster (squish and grunt)", hit_monster),
        effect("world/footstep", "one footstep", footstep),
        effect("world/door", "a door opens and shuts (creak and thump)", door),

        loop("music/bgm_0", "music track 0: the cosy town theme (F major, 92 bpm)", town_theme,
             40.0f, 60.0f),
        loop("music/bgm_1", "music track 1: the plucky field-walk theme (G major, 116 bpm)",
             field_theme, 40.0f, 60.0f),
        loop("music/bgm_2", "music track 2: the dreamy night theme (D major, 70 bpm)", night_theme,
             40.0f, 60.0f),
    };
}

}  // namespace

const std::vector<ClipEntry>& catalogue() {
    // Built on the first call and kept until the program ends, so references to entries stay valid
    // between calls.
    static const std::vector<ClipEntry> kAll = build();
    return kAll;
}

Samples render_clip(const ClipEntry& entry) {
    Samples s = entry.make();
    if (entry.kind == Kind::effect) {
        // Bringing the peak to full scale first makes the -60 dB cut relative to the clip's own
        // loudness. The fade-out has to follow the trim, which decides where the clip ends.
        normalise(s, 0.0f);
        trim_tail(s, -60.0f);
        fade_in(s, 0.001f);
        fade_out(s, 0.01f);
        // Set last, since the fades can lower the peak and check_clips allows only 0.5 dB either
        // side of the target.
        normalise(s, kEffectPeakDb);
    } else {
        // Round off the odd stray peak so that one hit cannot set the level; the curve
        // works sample by sample, so the loop's seam is kept.
        normalise(s, 0.0f);
        soft_clip(s, 1.0f);
        // Measured after soft_clip, which can change the RMS. The target of -22 dB is a gain of
        // about 0.079, so a loop with an RMS of 0.2 is multiplied by about 0.4. The peak is not
        // limited again here; check_clips tests it against kMusicPeakMaxDb.
        const float level = db_to_gain(kMusicRmsDb) / rms(s);
        for (float& v : s) v *= level;
    }
    return s;
}

}  // namespace synth
