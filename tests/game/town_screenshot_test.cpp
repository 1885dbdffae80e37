// Pictures of the town as a player sees it: every area by day and by night, evening and
// deep night in the field, home with the zombie in her states and the machines broken and
// repaired, the hero with his carts, loads and swings, and the main screen's HUD at 16:9,
// 4:3 and 21:9. They are written to $SCRAPHEART_SCREENSHOTS (default: ./screenshots) to be looked
// at; the checks catch frames that come out blank, unlit or without their HUD.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/view.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "support/game_run.hpp"
#include "support/rendered_main.hpp"
#include "town_support.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

enum class Phase { Day, Evening, Night, DeepNight };

class TownPictures : public RenderedMain<TownPictures> {
protected:
    static void SetUpTestSuite() {
        start("scrapheart-shots");
        out_ = screenshots_folder();
        // The first run's welcome and the new day's notice are not what these pictures show.
        world().ui_clear();
        frames(6 * 60);
    }
    static void show(const nlohmann::json& paths, bool shown) {
        for (const auto& p : paths) at(p.get<std::string>()).SetActive(shown);
    }

    /// What the clock shows in each phase: the phase backdrops, the townspeople and door
    /// icons leaving at night, and the deep-night overlay away from home.
    static void set_phase(Phase phase, int area) {
        const nlohmann::json world = town_links()["world_stats"];
        show(world["icon_night_open"], phase != Phase::Day);
        show(world["tmp_night_arr"], phase == Phase::Night || phase == Phase::DeepNight);
        const bool day = phase == Phase::Day || phase == Phase::Evening;
        show(world["tmp_npc_arr"], day);
        show(world["tmp_inicon_arr"], day);
        at("/DeepNight").SetActive(phase == Phase::DeepNight && area != 22);
    }

    /// Puts the hero at `x` in the strip `area` and lets the camera catch up.
    static void stand(const std::string& area, float x) {
        eng::Object& hero = at("/Player");
        hero.set_position({at(area).position().x + x, 3.92f, 0});
        frames(3);
    }

    static fs::path shot(const std::string& name) {
        const fs::path file = out_ / (name + ".png");
        std::string error;
        EXPECT_TRUE(backend_->screenshot(file, error)) << error;
        return file;
    }

    /// Mean brightness (0..255) of a band of the frame, sampled on a grid.
    static double brightness(int top, int bottom) {
        const eng::ScreenSize s = backend_->screen_size();
        double sum = 0;
        int n = 0;
        for (int y = top; y < bottom; y += 17)
            for (int x = 0; x < s.width; x += 23) {
                const eng::Rgba8 p = renderer_->pixel(x, y);
                sum += (p.r + p.g + p.b) / 3.0;
                ++n;
            }
        return n ? sum / n : 0;
    }
    /// Distinct colours on a coarse grid: a blank or flat frame has only a few.
    static size_t colours() {
        const eng::ScreenSize s = backend_->screen_size();
        std::set<uint32_t> seen;
        for (int y = 0; y < s.height; y += 19)
            for (int x = 0; x < s.width; x += 19) {
                const eng::Rgba8 p = renderer_->pixel(x, y);
                seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            }
        return seen.size();
    }

    inline static fs::path out_;
};

struct AreaView {
    std::string name;  ///< of the picture
    std::string path;  ///< the strip
    int area;
    float x;  ///< where the hero stands, from the strip's middle
};

const std::vector<AreaView> kViews = {
    {"area22_home", "/Town/Area22", 22, -9.0f},   {"area22_yard", "/Town/Area22", 22, 8.0f},
    {"area20_street", "/Town/Area20", 20, -4.0f}, {"area21_shelter", "/Town/Area21", 21, -3.0f},
    {"area00", "/Town/Area00", 0, -6.0f},         {"area01", "/Town/Area01", 1, 0.0f},
    {"area02", "/Town/Area02", 2, 2.0f},          {"area03", "/Town/Area03", 3, 0.0f},
    {"area04", "/Town/Area04", 4, 0.0f},          {"area05", "/Town/Area05", 5, 3.0f},
    {"area06", "/Town/Area06", 6, 3.0f},          {"area07", "/Town/Area07", 7, 0.0f},
    {"area08", "/Town/Area08", 8, 0.0f},          {"area09", "/Town/Area09", 9, 6.0f},
    {"area10", "/Town/Area10", 10, 0.0f},         {"area11", "/Town/Area11", 11, 0.0f},
    {"area12", "/Town/Area12", 12, 8.0f},         {"area12_lair", "/Town/Area12_Lair", 12, 1.0f},
};

TEST_F(TownPictures, EveryAreaByDayAndByNight) {
    at("/Town/Area12/Passages/finalboss_potal").SetActive(true);
    for (const AreaView& v : kViews) {
        SCOPED_TRACE(v.name);
        stand(v.path, v.x);
        set_phase(Phase::Day, v.area);
        frames(2);
        shot(v.name + "_day");
        EXPECT_GT(colours(), 60u) << "a flat frame";
        const double sky_by_day = brightness(120, 500);
        set_phase(Phase::Night, v.area);
        frames(2);
        shot(v.name + "_night");
        EXPECT_LT(brightness(120, 500), sky_by_day * 0.8) << "the night is not darker";
    }
    set_phase(Phase::Day, 22);
}

TEST_F(TownPictures, EveningAndDeepNightInTheField) {
    stand("/Town/Area03", 0.0f);
    set_phase(Phase::Evening, 3);
    frames(2);
    shot("area03_evening");
    const double evening = brightness(120, 500);
    set_phase(Phase::DeepNight, 3);
    frames(2);
    shot("area03_deep_night");
    EXPECT_LT(brightness(120, 500), evening * 0.7);
    set_phase(Phase::Day, 3);
}

TEST_F(TownPictures, HomeWithTheZombieInHerStates) {
    const std::string zombie = "/Town/Area22/Zombie/";
    const std::vector<std::pair<std::string, std::string>> states = {
        {"State_6", ""},        {"State_7", ""},        {"State_8", ""},
        {"State_0", "Form_00"}, {"State_1", "Form_01"}, {"State_3", "Form_12"},
        {"State_5", "Form_00"}};
    stand("/Town/Area22", -15.5f);
    set_phase(Phase::Day, 22);
    for (const auto& [state, form] : states) {
        for (int s = 0; s <= 8; ++s) at(zombie + "State_" + std::to_string(s)).SetActive(false);
        eng::Object& root = at(zombie + state);
        root.SetActive(true);
        if (!form.empty()) at(zombie + state + "/" + form).SetActive(true);
        frames(2);
        shot("home_zombie_" + state + (form.empty() ? "" : "_" + form));
        if (!form.empty()) {
            EXPECT_GT(at(zombie + state + "/" + form).children().size(), 4u) << "not composed";
            at(zombie + state + "/" + form).SetActive(false);
        }
    }
    for (int s = 0; s <= 8; ++s) at(zombie + "State_" + std::to_string(s)).SetActive(s == 6);
}

TEST_F(TownPictures, TheMachinesBrokenAndRepaired) {
    // The camera held over the three machines, the hero standing away from them.
    world_stats& world = *engine_->scene()->FindComponent<world_stats>();
    stand("/Town/Area22", 2.0f);
    world.cameralimit_stats = 1;
    eng::Object& camera = *world.cam;
    const eng::Vec3 held = camera.position();
    camera.set_position({at("/Town/Area22/Machine_drug").position().x, held.y, held.z});
    set_phase(Phase::Day, 22);
    const std::vector<std::string> machines = {"Machine_gold", "Machine_drug", "Machine_generator"};
    const auto view = eng::find_view(*engine_->scene(), backend_->screen_size());
    ASSERT_TRUE(view);
    // A box of pixels round each machine's middle, and one of the sky far above them.
    constexpr int half = 40;
    std::vector<eng::Vec2> middles;
    for (const std::string& m : machines) {
        const eng::Vec3 at_world = at("/Town/Area22/" + m).position();
        middles.push_back(view->to_screen({at_world.x, at_world.y}));
    }
    const eng::Vec2 sky = {middles[0].x, 160};
    const auto box = [&](eng::Vec2 middle) {
        std::vector<eng::Rgba8> out;
        for (int y = static_cast<int>(middle.y) - half; y < static_cast<int>(middle.y) + half;
             y += 2)
            for (int x = static_cast<int>(middle.x) - half; x < static_cast<int>(middle.x) + half;
                 x += 2)
                out.push_back(renderer_->pixel(x, y));
        return out;
    };
    const auto difference = [](const std::vector<eng::Rgba8>& a, const std::vector<eng::Rgba8>& b) {
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            sum +=
                std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        return sum / (3.0 * static_cast<double>(a.size()));
    };
    std::vector<std::vector<eng::Rgba8>> looks[2];
    for (const bool broken : {true, false}) {
        for (const std::string& m : machines) {
            at("/Town/Area22/" + m + "/broken").SetActive(broken);
            at("/Town/Area22/" + m + "/working").SetActive(!broken);
        }
        frames(2);
        shot(broken ? "area22_yard_machines_broken" : "area22_yard_machines_repaired");
        for (const eng::Vec2& middle : middles) looks[broken].push_back(box(middle));
        looks[broken].push_back(box(sky));
    }
    for (size_t i = 0; i < machines.size(); ++i) {
        ASSERT_GE(middles[i].x, half);
        ASSERT_LE(middles[i].x, backend_->screen_size().width - half)
            << machines[i] << " is off screen";
        EXPECT_GT(difference(looks[0][i], looks[1][i]), 10) << machines[i] << " looks the same";
    }
    EXPECT_LT(difference(looks[0].back(), looks[1].back()), 1) << "the sky changed with them";
    world.cameralimit_stats = 0;
}

TEST_F(TownPictures, TheHeroWithHisCartsAndLoads) {
    struct Look {
        int cart;
        float heap;
        const char* swing;  ///< a swing's trigger, or none
    };
    world_stats& world = *engine_->scene()->FindComponent<world_stats>();
    eng::Object& hero = at("/Player");
    stand("/Town/Area01", -2.0f);
    set_phase(Phase::Day, 1);
    for (const Look look : {Look{0, 15, nullptr}, Look{4, 35, nullptr}, Look{9, 45, nullptr},
                            Look{2, 25, "attack_0"}, Look{7, 45, "attack_1"}}) {
        for (int c = 0; c < 10; ++c)
            at("/Player/carts/cart_" + std::to_string(c)).SetActive(c == look.cart);
        world.use_cart = look.cart;
        world.trash_stauts = look.heap;  // the hero hands it to the heap's animator
        if (look.swing) hero.Find("figure")->GetComponent<eng::Animator>()->SetTrigger(look.swing);
        frames(look.swing ? 12 : 3);
        shot(std::string("hero_cart") + std::to_string(look.cart) + "_heap" +
             std::to_string(static_cast<int>(look.heap)) +
             (look.swing ? std::string("_") + look.swing : ""));
        EXPECT_EQ(at("/Player/trash").GetComponent<eng::SpriteRenderer>()->sprite.name,
                  "cart/trash_" + std::to_string(static_cast<int>(look.heap)));
    }
    for (int c = 0; c < 10; ++c) at("/Player/carts/cart_" + std::to_string(c)).SetActive(c == 0);
    world.use_cart = 0;
    world.trash_stauts = 0;
    frames(30);  // the last swing ends
}

TEST_F(TownPictures, TheHudAtEveryShapeOfScreen) {
    stand("/Town/Area00", 0.0f);
    const nlohmann::json world = town_links()["world_stats"];
    show(world["player_status_alarm"], true);
    for (const eng::ScreenSize size :
         {eng::ScreenSize{1920, 1080}, eng::ScreenSize{1440, 1080}, eng::ScreenSize{2520, 1080}}) {
        backend_->set_screen_size(size);
        frames(2);
        shot("hud_" + std::to_string(size.width) + "x" + std::to_string(size.height));
        // The counters' pill in the upper right is drawn over the sky.
        const eng::Rgba8 pill = renderer_->pixel(size.width - 210, 41);
        EXPECT_LT(pill.r + pill.g + pill.b, 3 * 140) << "no money counter at the upper right";
    }
    show(world["player_status_alarm"], false);
    backend_->set_screen_size({1920, 1080});
}

}  // namespace
}  // namespace game::test
