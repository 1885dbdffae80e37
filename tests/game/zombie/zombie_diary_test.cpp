// The diary: met forms in colour with their names, each page's one-time reward, the
// gauges, the share, the perfect frame, the final form's way to the final boss, and the
// diary button that the tutorial's first change brings.

#include "engine/text/localize.hpp"
#include "engine/ui/button.hpp"
#include "game/core/singletone.hpp"
#include "game/zombie/zombie_look.hpp"
#include "tests/game/zombie/zombie_support.hpp"

namespace game::test {
namespace {

using ZombieDiary = ZombieGame;

/// The reward mark on a form's page, or null.
eng::Object* reward_mark(const game::zombie_stats& f) {
    for (const auto& child : f.image->parent()->children())
        if (child->name() == "unlock_reward_icon") return child.get();
    return nullptr;
}

// Null until the form is met: check_zombie_diary puts the button on the page object, the picture's
// parent, for a met form whose reward is not yet taken.
eng::Button* page_button(const game::zombie_stats& f) {
    return f.image->parent()->GetComponent<eng::Button>();
}

// Sets the flag directly and redraws, which skips zombie_gamble and with it the random draw and
// the new form window.
void meet(world_stats& world, game::zombie_stats& f) {
    f.open = 1;
    world.check_zombie_diary();
}

TEST_F(ZombieDiary, ANewGameHasNothingCollected) {
    EXPECT_EQ(text_of(world().text_diary_achieve), "<color=cyan>00%</color>");
    for (const auto& gauge : world().zombie_diary_gage) EXPECT_FLOAT_EQ(gauge->fillAmount, 0);
    // After the leading zero come the met and total forms of groups 0 to 4; the final group, 5,
    // has no entry. The totals add up to 66, the number the share is taken from.
    EXPECT_EQ(text_of(world().text_info_vaccine), "0\n\n0/14\n0/14\n0/14\n0/16\n0/8");
    EXPECT_FALSE(shown(world().perfect_vaccine_frame));
    EXPECT_FALSE(shown(world().finalboss_potal));
    EXPECT_FALSE(shown(world().diary_final_text));
    const ZombieLook* look = form(0, 0).image->GetComponent<ZombieLook>();
    EXPECT_LT(look->tint.r, 0.5f) << "a form not met keeps the diary's dark look";
    EXPECT_FALSE(page_button(form(0, 0)));
}

TEST_F(ZombieDiary, AMetFormShowsInColourWithItsNameAndPaysTenDiamondsOnce) {
    meet(world(), form(3, 7));
    EXPECT_EQ(form(3, 7).image->GetComponent<ZombieLook>()->tint, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(form(3, 7).text_name->GetComponent<eng::Localize>()->term, form(3, 7).name);
    EXPECT_EQ(form(3, 7).text_name->GetComponent<eng::Text>()->text,
              run.engine().localization().Get(form(3, 7).name));
    ASSERT_TRUE(reward_mark(form(3, 7)));
    EXPECT_TRUE(reward_mark(form(3, 7))->active_self());
    ASSERT_TRUE(page_button(form(3, 7)));
    EXPECT_FLOAT_EQ(world().zombie_diary_gage[3]->fillAmount, 1.0f / 16);
    EXPECT_EQ(text_of(world().text_info_vaccine), "0\n\n0/14\n0/14\n0/14\n1/16\n0/8");
    // One of 66 forms is 1.5 percent, which rounds to 2 and is padded to two digits.
    EXPECT_EQ(text_of(world().text_diary_achieve), "<color=cyan>02%</color>");

    world().check_zombie_diary();
    // The children are counted by name, because reward_mark stops at the first match and would
    // hide a duplicate.
    int marks = 0;
    for (const auto& child : form(3, 7).image->parent()->children())
        marks += child->name() == "unlock_reward_icon";
    EXPECT_EQ(marks, 1) << "a redraw attaches no second reward";

    const int32_t dia = world().dia;
    page_button(form(3, 7))->click();
    EXPECT_EQ(world().dia, dia + 10);
    // No save call stands between the click and this check, so the payment itself must write the
    // balance to the store.
    EXPECT_EQ(run.store().integer(keys::PlayerDia), dia + 10);
    EXPECT_TRUE(screen_shown(screen::diamond_reward));
    EXPECT_EQ(text_of(world().reward_amount_text), " x10");
    EXPECT_EQ(text_of(world().reward_info_text),
              run.engine().localization().Get("main_diary_free_diamonds"));
    EXPECT_FALSE(reward_mark(form(3, 7))->active_self());
    EXPECT_FALSE(page_button(form(3, 7))->interactable);
    page_button(form(3, 7))->click();
    // A direct call goes round the disabled button, so the method itself must refuse a reward
    // already taken.
    world().take_form_reward(3, 7);
    EXPECT_EQ(world().dia, dia + 10) << "paid once only";

    // After a restart the form is still met and its reward taken.
    world().Save_zombiedata();
    run.restart();
    EXPECT_EQ(form(3, 7).open, 1);
    // A paid form gets neither mark nor button once the game is loaded again, unlike in the
    // session of the payment, where both stay attached but are switched off.
    EXPECT_FALSE(reward_mark(form(3, 7)));
    EXPECT_FALSE(page_button(form(3, 7)));
    world().take_form_reward(3, 7);
    EXPECT_EQ(world().dia, dia + 10);
}

TEST_F(ZombieDiary, OnlyMetFormsPay) {
    const int32_t dia = world().dia;
    // The first form exists but is not met. Group 7 lies past the last group, 5, and form 40 past
    // the 14 forms of group 0, so the method has to check both indices.
    world().take_form_reward(0, 0);
    world().take_form_reward(7, 0);
    world().take_form_reward(0, 40);
    EXPECT_EQ(world().dia, dia);
}

TEST_F(ZombieDiary, TheLastMissingFormOfGroupsZeroToFourShowsThePerfectFrame) {
    auto& groups = run.tables().zombie_group_arr;
    for (size_t g = 0; g < 5; ++g)
        for (auto& f : groups[g].zombie_group_arr) f.open = 1;
    // This leaves 65 of 66 met, 98.48 percent, so the share reads 98 and the frame stays hidden
    // until the missing form comes.
    groups[4].zombie_group_arr[7].open = 0;
    world().check_zombie_diary();
    EXPECT_FALSE(shown(world().perfect_vaccine_frame));
    EXPECT_EQ(text_of(world().text_diary_achieve), "<color=cyan>98%</color>");
    meet(world(), groups[4].zombie_group_arr[7]);
    EXPECT_TRUE(shown(world().perfect_vaccine_frame));
    EXPECT_EQ(text_of(world().text_diary_achieve), "<color=cyan>100%</color>");
    for (const auto& gauge : world().zombie_diary_gage) EXPECT_FLOAT_EQ(gauge->fillAmount, 1);
    EXPECT_EQ(text_of(world().text_info_vaccine), "0\n\n14/14\n14/14\n14/14\n16/16\n8/8");
    EXPECT_FALSE(shown(world().finalboss_potal));
}

TEST_F(ZombieDiary, TheFinalFormOpensTheWayToTheFinalBossAndCountsForNoGauge) {
    meet(world(), form(5, 0));
    EXPECT_TRUE(shown(world().finalboss_potal));
    EXPECT_TRUE(shown(world().diary_final_text));
    EXPECT_EQ(text_of(world().text_diary_achieve), "<color=cyan>00%</color>");
    // The array has entries for groups 0 to 4 only, so counting group 5 in it would write past its
    // end.
    EXPECT_EQ(world().each_achieve, (std::array<int32_t, 5>{}));
    EXPECT_FALSE(shown(world().perfect_vaccine_frame));
    EXPECT_TRUE(page_button(form(5, 0))) << "its page pays like any other";
}

TEST_F(ZombieDiary, NamesFollowTheLanguage) {
    meet(world(), form(0, 4));
    run.engine().localization().SetCurrentLanguage("Chinese (Simplified)");
    // The language changes after the name was drawn and no redraw is asked for, so the text has to
    // update through its Localize component.
    EXPECT_EQ(form(0, 4).text_name->GetComponent<eng::Text>()->text,
              run.engine().localization().Get(form(0, 4).name));
    EXPECT_NE(form(0, 4).text_name->GetComponent<eng::Text>()->text,
              form(0, 5).text_name->GetComponent<eng::Text>()->text);
}

TEST_F(ZombieDiary, TheTutorialsFirstChangeBringsTheDiaryButtonForGood) {
    struct Case {
        int32_t step;
        bool button;
    };
    // The order matters: step 4 leaves the button stored, and the hidden-button check at the start
    // of a round would then fail for step 3.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        run.restart();
        singletone::Instance().On_tutorial = c.step;
        ASSERT_FALSE(shown(world().tujianGo));
        start_change(0);
        // Kind 0 takes 5 seconds, so these 300 frames carry the change to its end.
        seconds(5);
        EXPECT_EQ(shown(world().tujianGo), c.button) << "step " << c.step;
        EXPECT_EQ(run.tutorial().tutorial_arr[4].tuto_completed, c.button ? 1 : 0);
        EXPECT_EQ(run.store().has(keys::tujian), c.button);
    }
    run.restart();
    EXPECT_TRUE(shown(world().tujianGo)) << "the button stays";
}

TEST_F(ZombieDiary, TabsShowOneGroupsPageAtATime) {
    // Each call must also hide the page and tab chosen before it; the six include the final
    // group's page, 5.
    for (int32_t g : {3, 5, 0}) {
        world().btn_diary_page(g);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(shown(world().diary_pages[i]), i == g) << "page " << i;
            EXPECT_EQ(shown(world().diary_page_tab[i]), i == g) << "tab " << i;
        }
    }
}

}  // namespace
}  // namespace game::test
