// Layouts that slipped before, at the two common desktop sizes: the bank's savings amount
// inside its card (and the bank under its keypad, to be looked at), the zombie at home clear
// of the hero's cart, the shelter's settings button clear of its round window, and the words
// on the counters', the map's and the quest window's cards clear of the cards' dark rims. The
// pictures go to $SCRAPHEART_SCREENSHOTS (default: ./screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/quest_stats.hpp"
#include "support/game_run.hpp"
#include "support/rendered_main.hpp"
#include "town_support.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Runs the whole game on a headless backend and judges its layout by pixels: a frame is drawn with
// something in it and again without it, and the pixels that differ belong to that thing. For a
// whole object drawn_by gives them as a mask; for texts a test empties and refills them itself,
// and compares two grabbed frames by changed_columns. The tests share one running game through
// static members, so what one test leaves changed is what the next one meets. That is why they set
// the screen size back and close the screens they opened.
const eng::ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}};

class LayoutPictures : public RenderedMain<LayoutPictures> {
protected:
    // Runs once for the whole suite, not before each test; the game started here goes on through
    // all of them.
    static void SetUpTestSuite() {
        start("scrapheart-layout-shots");
        out_ = screenshots_folder();
        world().ui_clear();
    }
    // The size is part of the file's name, so the two sizes do not overwrite each other: "bank"
    // gives bank_1280x720.png and bank_1920x1080.png. The renderer's last frame is what gets
    // saved, so the caller must have drawn the one he wants.
    static void shot(const std::string& name, eng::ScreenSize size) {
        std::string error;
        const std::string file =
            name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(backend_->screenshot(out_ / file, error)) << error;
    }
    /// Draws the frame again at the same moment, so that only what the test changed moves;
    /// twice, as a changed text is baked on the first pass.
    static void still(eng::ScreenSize size) {
        for (int i = 0; i < 2; ++i) renderer_->draw(*engine_->scene(), size);
    }
    /// The pixels of the frame that `o` changes: drawn with it and without it.
    static std::vector<bool> drawn_by(eng::Object& o, eng::ScreenSize size) {
        // The object's own flag is kept, so that it can be put back whatever it was; a hidden
        // object can be measured too.
        const bool was = o.active_self();
        o.SetActive(true);
        still(size);
        std::vector<eng::Rgba8> with;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) with.push_back(renderer_->pixel(x, y));
        o.SetActive(false);
        still(size);
        std::vector<bool> mask;
        // Counts along in the order the first pass was stored, row by row, so the pixel (x, y)
        // lies at y * width + x in the mask. Two masks of one size can thus be compared index by
        // index.
        size_t i = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x, ++i)
                mask.push_back(renderer_->pixel(x, y) != with[i]);
        // The flag is restored but nothing is redrawn: the renderer still holds the frame without
        // the object. A picture taken after this needs still() or frames() first.
        o.SetActive(was);
        return mask;
    }
    inline static fs::path out_;
};

/// A drawn frame's pixels, row by row.
struct Frame {
    int width = 0, height = 0;
    std::vector<eng::Rgba8> pixels;
    // Copies the pixels out, so the frame outlives the next draw. The size must be the one just
    // drawn.
    static Frame grab(eng::SdlOffscreenRenderer& renderer, eng::ScreenSize size) {
        Frame f{size.width, size.height, {}};
        f.pixels.reserve(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) f.pixels.push_back(renderer.pixel(x, y));
        return f;
    }
    // There is no range check; changed_columns clamps its rows and columns before it asks.
    eng::Rgba8 at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

/// The first and last columns from `from` to `to` where two frames differ, over the rows of
/// `band`; {max, -1} when they do not.
std::pair<int, int> changed_columns(const Frame& before, const Frame& after, const eng::Rect& band,
                                    int from, int to) {
    // Rows run up to but not including `bottom`, while columns include `to`. A band with y 100.6
    // and h 50 covers the rows 100 to 149.
    const int top = std::max(0, static_cast<int>(band.y));
    const int bottom = std::min(before.height, static_cast<int>(band.y + band.h));
    from = std::max(0, from);
    to = std::min(before.width - 1, to);
    // These starting values are the answer when nothing differs. They would pass a check for
    // staying inside a box, so callers first make sure that `right` is not negative.
    int left = std::numeric_limits<int>::max(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = from; x <= to; ++x) {
            if (before.at(x, y) == after.at(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return {left, right};
}

TEST_F(LayoutPictures, TheSavingsAmountStaysInsideItsCard) {
    // The ends of the range matter most: nothing at all, and the largest number an int64_t holds,
    // 9223372036854775807.
    const int64_t amounts[] = {1000000, 0, 9999999999, std::numeric_limits<int64_t>::max()};
    world_stats& w = world();
    w.ui_enter(screen::bank);
    frames(60);  // it has opened
    // The card is the limit to keep; the value inside it only tells which rows to search.
    const eng::Object& card = at("/ScreenUI/SubUI/bank/frame/content/bank_board/savings");
    const eng::Object& value = *card.Find("value");
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        for (const int64_t amount : amounts) {
            SCOPED_TRACE(std::to_string(size.width) + " " + std::to_string(amount));
            // The bank writes its amounts as the counters do; the layout is what is measured.
            const std::string shown = Currency::currency(amount);
            // Only the text is set, not the savings themselves. The frames that follow let the
            // layout take it up before the card's box is read.
            w.text_savings[8]->text = shown;
            frames(2);
            const eng::Rect box = on_screen(card);
            // The bare frame differs from the next one by the amount alone, so the card's own art
            // does not count.
            w.text_savings[8]->text.clear();
            still(size);
            const Frame bare = Frame::grab(*renderer_, size);
            w.text_savings[8]->text = shown;
            still(size);
            // The columns searched are those of the whole screen, not of the card, or an amount
            // spilling out would go unseen.
            const auto [left, right] = changed_columns(bare, Frame::grab(*renderer_, size),
                                                       on_screen(value), 0, size.width - 1);
            ASSERT_GE(right, 0) << "no amount drawn";
            EXPECT_GE(left, static_cast<int>(box.x)) << "the amount spills left of its card";
            EXPECT_LE(right, static_cast<int>(box.x + box.w)) << "the amount spills right";
        }
        // The picture shows the last amount of the list, the largest.
        shot("bank", size);
    }
    // The bank is not cleared first, so that the keypad opens over it. Nothing is measured here
    // beyond saving the pictures.
    w.ui_enter(screen::keypad);
    frames(60);
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        frames(2);
        shot("bank_keypad", size);
    }
    w.ui_clear();
    backend_->set_screen_size({1920, 1080});
}

// Takes a mask of the zombie and one of the cart for each size and facing, and counts the pixels
// that are in both.
TEST_F(LayoutPictures, AtHomeTheZombieSitsClearOfTheCartWhicheverWayHeFaces) {
    player& hero = *engine_->scene()->FindComponent<player>();
    eng::Object& zombie = at("/Town/Area22/Zombie");
    eng::Object& cart = at("/Player/carts/cart_0");
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        for (const float facing : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::to_string(size.width) +
                         (facing > 0 ? " facing right" : " facing left"));
            hero.move_spot(spot::home);
            eng::Vec3 scale = hero.object().localScale;
            // The sign comes from `facing` alone and the size from the old scale, so a hero left
            // at -1 by the pass before turns to 1 and not the other way round.
            scale.x = facing * std::fabs(scale.x);
            hero.object().localScale = scale;
            frames(3);
            const std::vector<bool> her = drawn_by(zombie, size);
            const std::vector<bool> its = drawn_by(cart, size);
            // An empty mask overlaps with nothing, so without these two checks an object off the
            // screen would pass.
            ASSERT_TRUE(std::ranges::count(her, true) > 0) << "she is not on screen";
            ASSERT_TRUE(std::ranges::count(its, true) > 0) << "the cart is not on screen";
            int both = 0;
            for (size_t i = 0; i < her.size(); ++i) both += her[i] && its[i];
            EXPECT_EQ(both, 0) << "pixels of her and of the cart on one spot";
            // The last mask left the cart out of the drawn frame; this brings it back for the
            // picture.
            still(size);
            shot(facing > 0 ? "home_right" : "home_left", size);
        }
    }
    backend_->set_screen_size({1920, 1080});
}

// Opens each screen in turn, gathers the cards that have words, and finds by two frames, without
// and with the words, how near they come to the card's edges.
TEST_F(LayoutPictures, WordsOnCardsStayClearOfTheCardsRims) {
    // Each card picture's dark rim, as a share of its width (the picture is stretched to the
    // card): words drawn over it lose their outer letters, which are the rim's colour.
    const std::map<std::string, float> rims = {{"ui/slot", 9.0f / 120}, {"ui/row", 5.0f / 560}};
    const struct {
        int number;
        const char* path;
        int quest_tab;  ///< the quest window's page to show, or -1
    } screens[] = {
        {screen::store, "/ScreenUI/SubUI/store", -1},
        {screen::stall, "/ScreenUI/SubUI/stall", -1},
        {screen::magic_store, "/ScreenUI/SubUI/magic_store", -1},
        {screen::second_store, "/ScreenUI/SubUI/store2", -1},
        {screen::cart_shop, "/ScreenUI/SubUI/cart_shop", -1},
        {11, "/ScreenUI/SubUI/map", -1},
        {13, "/ScreenUI/SubUI/quest/frame/goals", 0},
        {13, "/ScreenUI/SubUI/quest/frame/jobs", 1},
    };
    world_stats& w = world();
    for (const auto& s : screens) {
        // Each pass starts from no open screen; the quest window comes twice, once for each page.
        w.ui_clear();
        w.ui_enter(s.number);
        if (s.quest_tab >= 0)
            engine_->scene()->FindComponent<quest_stats>()->tab_quest(s.quest_tab);
        frames(60);  // it has opened
        struct Card {
            eng::Object* card;
            float rim;
            std::vector<eng::Text*> words;
        };
        std::vector<Card> cards;
        engine_->scene()->for_each_object([&](eng::Object& o) {
            const auto* picture = o.GetComponent<eng::Image>();
            // The path is compared as a plain prefix, so ".../store" also fits ".../store2"; the
            // test for active objects must stay beside it.
            if (!o.active() || !picture || !o.path().starts_with(s.path)) return;
            const auto rim = rims.find(picture->sprite.name);
            // A picture that is not in the table has no known rim and is not taken for a card.
            if (rim == rims.end()) return;
            Card card{&o, rim->second, {}};
            // A lambda cannot call itself by name, so it is handed to itself as `self`. It goes
            // down through active children only, as words in a hidden branch are not drawn.
            const auto gather = [&card](eng::Object& under, const auto& self) -> void {
                for (const auto& child : under.children()) {
                    if (!child->active()) continue;
                    if (auto* text = child->GetComponent<eng::Text>(); text && !text->text.empty())
                        card.words.push_back(text);
                    self(*child, self);
                }
            };
            gather(o, gather);
            // A card without words would fail later as "nothing drawn", so it is left out here.
            if (!card.words.empty()) cards.push_back(std::move(card));
        });
        // Guards the loops below, which would pass without checking anything if a path or a
        // sprite's name no longer matched.
        EXPECT_GE(cards.size(), 5u) << s.path << ": its cards were found";
        for (const eng::ScreenSize size : kSizes) {
            backend_->set_screen_size(size);
            frames(2);
            // Every card's words out, then in: what changes within a card is its words.
            std::vector<std::string> shown;
            // Each text is emptied and its words kept in the order of the walk; the loop below
            // walks the same way, so shown[i] goes back to its own text.
            for (const Card& c : cards)
                for (eng::Text* text : c.words) shown.push_back(std::exchange(text->text, {}));
            // Drawn by still() and not by frames(), so that the game does not run on between the
            // two grabs and other things do not move.
            still(size);
            const Frame bare = Frame::grab(*renderer_, size);
            size_t i = 0;
            for (const Card& c : cards)
                for (eng::Text* text : c.words) text->text = shown[i++];
            still(size);
            const Frame worded = Frame::grab(*renderer_, size);
            for (const Card& c : cards) {
                SCOPED_TRACE(c.card->path() + " \"" + c.words.front()->text + "\" at " +
                             std::to_string(size.width));
                // Only the card's own columns: a neighbour's words stay out of the count.
                const eng::Rect box = on_screen(*c.card);
                const auto [left, right] = changed_columns(
                    bare, worded, box, static_cast<int>(box.x), static_cast<int>(box.x + box.w));
                ASSERT_GE(right, 0) << "nothing drawn";
                // The rim is a share of the width: a ui/slot card 200 wide at x 100 has a rim of
                // 200 * 9 / 120 = 15, so its words must begin at column 115 or later and end by
                // about 285.
                EXPECT_GE(left, static_cast<int>(box.x + box.w * c.rim)) << "over the left rim";
                EXPECT_LE(right, static_cast<int>(box.x + box.w * (1 - c.rim)))
                    << "over the right rim";
            }
        }
    }
    w.ui_clear();
    backend_->set_screen_size({1920, 1080});
}

// Puts the hero at each place in turn and counts the pixels of the buildings that fall within the
// box of the settings button.
TEST_F(LayoutPictures, InTheShelterTheSettingsButtonStaysClearOfTheBuildings) {
    player& hero = *engine_->scene()->FindComponent<player>();
    eng::Object& buildings = at("/Town/Area21/Buildings");
    std::vector<float> stands;  // where he stands to talk to someone, and where he wakes
    for (const char* group : {"/Town/Area21/Buildings", "/Town/Area21/Townspeople"})
        for (const auto& o : at(group).children())
            if (o->tag() == "npc") stands.push_back(o->position().x);
    // Added last on purpose of the picture below, which takes stands.back().
    stands.push_back(at("/Town/Area21/Spots/spot_23").position().x);
    ASSERT_GE(stands.size(), 8u);
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        hero.move_spot(spot::shelter_morning);
        for (const float x : stands) {
            SCOPED_TRACE(std::to_string(size.width) + " at x " + std::to_string(x));
            hero.player_object_one->localPosition.x = x;
            // Without this a speed left from before would carry him off the spot during the
            // frames.
            hero.rb2d->velocity = {};
            frames(3);
            const eng::Rect button = on_screen(at("/HUD/Menu/Settings"));
            const std::vector<bool> art = drawn_by(buildings, size);
            int under = 0;
            // The box is cut to the screen, as the mask has no pixels beyond it and the index
            // would run into another row or past the end.
            for (int y = std::max(0, static_cast<int>(button.y));
                 y < std::min(size.height, static_cast<int>(button.y + button.h)); ++y)
                for (int bx = std::max(0, static_cast<int>(button.x));
                     bx < std::min(size.width, static_cast<int>(button.x + button.w)); ++bx)
                    under += art[static_cast<size_t>(y) * size.width + bx];
            EXPECT_EQ(under, 0) << "the settings button lies on a building";
        }
        // These frames also draw the buildings again, which the last mask had left out.
        hero.player_object_one->localPosition.x = stands.back();
        frames(3);
        shot("shelter", size);
    }
    backend_->set_screen_size({1920, 1080});
}

// All alarm rows and loot slots are lit at once, the fullest the HUD can be, and then compared
// with each neighbour.
TEST_F(LayoutPictures, TheAlarmsStayClearOfTheTutorialsPanelTheBarsAndTheLoot) {
    eng::Object& alarms = at("/HUD/Alarms");
    for (const auto& row : alarms.children()) row->SetActive(true);
    for (const auto& slot : at("/HUD/LootRow").children()) slot->SetActive(true);
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        frames(2);
        // One mask of the alarms serves all three neighbours of this size.
        const std::vector<bool> theirs = drawn_by(alarms, size);
        ASSERT_GT(std::ranges::count(theirs, true), 0) << "no alarm on screen";
        for (const char* other : {"/HUD/Tutorial", "/HUD/Status", "/HUD/LootRow"}) {
            SCOPED_TRACE(std::to_string(size.width) + " " + other);
            // drawn_by shows the panel for the measurement even if it is hidden, and hides it
            // again after.
            const std::vector<bool> its = drawn_by(at(other), size);
            ASSERT_GT(std::ranges::count(its, true), 0) << "not on screen";
            int both = 0;
            for (size_t i = 0; i < its.size(); ++i) both += its[i] && theirs[i];
            EXPECT_EQ(both, 0) << "pixels of an alarm and of " << other << " on one spot";
        }
        at("/HUD/Tutorial").SetActive(true);
        alarms.SetActive(true);
        still(size);
        shot("alarms_and_tutorial", size);
        at("/HUD/Tutorial").SetActive(false);
    }
    // The game is shared by the suite, so the rows and slots are put out again.
    for (const auto& row : alarms.children()) row->SetActive(false);
    for (const auto& slot : at("/HUD/LootRow").children()) slot->SetActive(false);
    backend_->set_screen_size({1920, 1080});
}

}  // namespace
}  // namespace game::test
