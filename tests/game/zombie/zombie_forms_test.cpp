// The form she takes: drawn from the vaccine's group, met once however often drawn, marked
// new only while it is the newest discovery, and announced unless a battle is on.

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/field/battle_script.hpp"
#include "game/zombie/zombie_look.hpp"
#include "tests/game/zombie/zombie_support.hpp"

namespace game::test {
namespace {

using ZombieForms = ZombieGame;

/// The pictures of a composed figure's layers, in drawing order.
std::vector<std::string> layer_pictures(const eng::Object& figure) {
    // An Image draws a layer in the interface and a SpriteRenderer in the world; reading both lets
    // the figure at home be compared with the window's and the diary's. A layer with neither adds
    // nothing.
    std::vector<std::string> out;
    for (const auto& layer : figure.children()) {
        if (const auto* image = layer->GetComponent<eng::Image>())
            out.push_back(image->sprite.name);
        if (const auto* sprite = layer->GetComponent<eng::SpriteRenderer>())
            out.push_back(sprite->sprite.name);
    }
    return out;
}

TEST_F(ZombieForms, TheFinalVaccineAlwaysGivesTheFinalForm) {
    // No random value is queued here, so group 5 must give its single form without help from
    // next_form.
    for (int i = 0; i < 3; ++i) {
        world().zombie_gamble(5);
        EXPECT_EQ(world().zombie_stats[0], 5);
        EXPECT_EQ(world().zombie_stats[1], 0);
    }
    EXPECT_EQ(form(5, 0).open, 1);
}

TEST_F(ZombieForms, EveryFormOfAGroupCanBeDrawn) {
    struct Case {
        int32_t group, last;
    };
    for (const Case c : {Case{0, 13}, Case{3, 15}, Case{4, 7}}) {
        // The first and last form stand for the range: group 0 has 14 forms, so indices 0 and 13
        // are drawn.
        for (int32_t f : {0, c.last}) {
            // The value must be queued before zombie_gamble, which takes it as the index of the
            // form.
            next_form(f);
            world().zombie_gamble(c.group);
            EXPECT_EQ(world().zombie_stats, (std::array<int32_t, 2>{c.group, f}));
            EXPECT_EQ(form(c.group, f).open, 1);
        }
    }
}

TEST_F(ZombieForms, ANewFormIsAnnouncedWithItsPictureNameAndMarks) {
    next_form(3);
    world().zombie_gamble(2);
    EXPECT_TRUE(screen_shown(screen::new_form));
    const ZombieLook* picture = world().img_new_zombie.get();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->group, 2);
    EXPECT_EQ(picture->form, 3);
    const ZombieLook* at_home = form(2, 3).zombie_object->GetComponent<ZombieLook>();
    const ZombieLook* in_diary = form(2, 3).image->GetComponent<ZombieLook>();
    EXPECT_EQ(at_home->group, picture->group);
    EXPECT_EQ(at_home->form, picture->form);
    EXPECT_EQ(in_diary->group, picture->group);
    EXPECT_EQ(in_diary->form, picture->form);
    run.frames(1);  // the window's earlier layers go at the end of the frame
    const std::vector<std::string> shown_pictures = layer_pictures(picture->object());
    // Two empty lists would compare equal, so the comparisons below mean something only if layers
    // were found.
    EXPECT_FALSE(shown_pictures.empty());
    EXPECT_EQ(shown_pictures, layer_pictures(at_home->object())) << "one picture everywhere";
    EXPECT_EQ(shown_pictures, layer_pictures(in_diary->object()));
    EXPECT_EQ(text_of(world().text_new_zombie), run.engine().localization().Get(form(2, 3).name));
    EXPECT_TRUE(shown(world().new_zombie_title));
    EXPECT_TRUE(shown(world().new_zombie_alarm));
    EXPECT_TRUE(shown(form(2, 3).alarm));

    // The next new form takes the mark over.
    world().ui_exit(screen::new_form);
    next_form(9);
    world().zombie_gamble(0);
    EXPECT_TRUE(shown(form(0, 9).alarm));
    EXPECT_FALSE(shown(form(2, 3).alarm)) << "only the newest discovery is marked";

    // Opening the diary clears the way in's mark, not the form's own.
    world().ui_enter_with_sound(screen::diary);
    EXPECT_FALSE(shown(world().new_zombie_alarm));
    EXPECT_TRUE(shown(form(0, 9).alarm));
}

TEST_F(ZombieForms, AFormDrawnAgainCountsOnceAndClearsTheMarks) {
    next_form(5);
    world().zombie_gamble(1);
    // The form is now drawn with its open flag already set, which takes the title and the marks
    // away although the window is still shown.
    next_form(5);
    world().zombie_gamble(1);
    EXPECT_TRUE(screen_shown(screen::new_form)) << "the window shows again";
    EXPECT_FALSE(shown(world().new_zombie_title));
    EXPECT_FALSE(shown(world().new_zombie_alarm));
    // The first draw marked form 5 of group 1; the repeat must clear that mark and leave none in
    // another group.
    for (const auto& group : run.tables().zombie_group_arr)
        for (const auto& f : group.zombie_group_arr) EXPECT_FALSE(shown(f.alarm));
    // Recounts the open flags into each_achieve, where two draws of one form must still give 1.
    world().check_zombie_diary();
    EXPECT_EQ(world().each_achieve[1], 1) << "met once";
}

TEST_F(ZombieForms, DuringABattleTheFormChangesWithoutTheWindow) {
    // The battle has to start before the draw, because zombie_gamble decides at the draw whether
    // to show the window.
    run.find<battle_script>().battle_start();
    next_form(2);
    world().zombie_gamble(3);
    EXPECT_EQ(world().zombie_stats, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(form(3, 2).open, 1);
    // The form's mark is set even so, which leaves the discovery to be found in the diary after
    // the battle.
    EXPECT_TRUE(shown(form(3, 2).alarm));
    EXPECT_FALSE(screen_shown(screen::new_form));
    EXPECT_TRUE(screen_shown(screen::battle));
}

}  // namespace
}  // namespace game::test
