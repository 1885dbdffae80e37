// The world's scene fields that the start-up, the every-frame step and the screens read:
// each is set in the main scene, or waits for a named later feature and is still unset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/reflect/type.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

struct Row {
    const char* field;
    const char* waits_for = nullptr;  ///< the feature that brings its objects; null: set now
    int needed = -1;                  ///< elements that must be set; -1 every one
};

// Grouped by who reads them.
const Row rows[] = {
    // Creation, the tall-screen rule and the camera.
    {"christmasGift", "rewards"},
    {"watchadbtn", nullptr, 2},  // the drink button's two looks; the free coins come later
    {"firFrame", "rewards"},
    {"btnTujian"},
    {"cam"},
    {"player_"},
    // Layout, language and sound.
    {"BelowButtons"},
    {"TopButtons"},
    {"SubUI"},
    {"m_setImage"},
    {"btn_lang"},
    {"pop_setup_lang"},
    {"btn_sound", nullptr, 2},  // the second pair of switches is optional
    {"text_btn_sound", nullptr, 2},
    {"button_arr"},
    {"BGM"},
    {"text_BGM"},
    {"effect_sound_object"},
    // Locks, the final monster, the effects and the notice line.
    {"locks"},
    {"gooutGo"},
    {"tujianGo"},
    {"final_monster"},
    {"effect_object_arr"},
    {"cookie_animObject"},
    {"effect_text"},
    {"drinkbtn"},
    {"fever_frame"},
    {"fever_gage"},
    {"m_txEndTime"},
    {"m_txKuangre"},
    {"BG_fever"},
    {"stats_info_text"},
    {"autoplayhint"},  // the swing hints and the period hint
    // The new day, the clock and the money.
    {"time_dot"},
    {"BG"},
    {"BG_arr"},
    {"icon_night_open"},
    {"tmp_night_arr"},
    {"tmp_npc_arr"},
    {"tmp_inicon_arr"},
    {"deepnight"},
    {"tmp_object_arr"},
    {"tmp_safe_arr"},
    {"object_arr"},
    {"npc_buy_food_boy"},
    {"npc_coin_to_gems"},
    {"gage_up"},
    {"text_day"},
    {"text_gold"},
    {"text_dia"},
    {"text_drug"},
    {"text_savings"},
    // The screens and the action button.
    {"ui_arr"},
    {"ui_arr_sub"},
    {"interface_arr"},
    {"help_tab"},
    {"help_tab_btn"},
    {"sound_menu"},
    {"rateSetup"},
    {"new_zombie_alarm"},
    {"talk_target_arr"},
    {"actionbutton_icon"},
    {"action_icon"},
    // The zombie's change, her new form and the diary.
    {"num_image"},
    {"effect_vaccine_gage"},
    {"img_new_zombie"},
    {"text_new_zombie"},
    {"new_zombie_title"},
    {"zombie_diary_gage"},
    {"text_diary_achieve"},
    {"perfect_vaccine_frame"},
    {"text_info_vaccine"},
    {"finalboss_potal"},
    {"diary_final_text"},
    {"diary_pages"},
    {"diary_page_tab"},
    {"reward_info_text"},
    {"reward_amount_text"},
};

/// The features that are still to come (the waiting markers name them).
const std::set<std::string> later = {"ads", "rewards", "gift-codes"};

bool unset(const json& v) {
    return v.is_null() || (v.is_string() && v.get<std::string>().empty()) ||
           (v.is_object() && v.empty());
}

/// How many of the value's elements are set (a single value counts as one element).
int set_count(const json& v, int& total) {
    if (!v.is_array()) {
        total = 1;
        return unset(v) ? 0 : 1;
    }
    total = static_cast<int>(v.size());
    int n = 0;
    for (const json& e : v) n += unset(e) ? 0 : 1;
    return n;
}

TEST(WorldFields, EveryFieldTheStartUpAndTheScreensReadIsSetOrWaitsForALaterFeature) {
    test::GameRun run;
    run.load_main();  // the scene's values, before start-up changes any
    const world_stats& world = run.world();
    const json fields = eng::to_json(world.type(), &world);
    for (const Row& r : rows) {
        ASSERT_TRUE(fields.contains(r.field)) << r.field << " is not a world field";
        int total = 0;
        const int set = set_count(fields[r.field], total);
        if (r.waits_for) {
            EXPECT_TRUE(later.contains(r.waits_for)) << r.field << ": " << r.waits_for;
            EXPECT_EQ(set, 0) << r.field << " is set now: move it to the fields that are";
        } else if (r.needed < 0) {
            EXPECT_GT(total, 0) << r.field << " is empty";
            EXPECT_EQ(set, total) << r.field << ": " << fields[r.field].dump();
        } else {
            EXPECT_GE(total, r.needed) << r.field;
            for (int i = 0; i < r.needed && i < total; ++i)
                EXPECT_FALSE(unset(fields[r.field][i])) << r.field << "[" << i << "]";
        }
    }
}

}  // namespace
}  // namespace game
