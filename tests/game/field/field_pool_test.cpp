// The effect pools: filled over the first frames with the amounts the scene asks for (the
// default where poolAmount says nothing), handing out inactive instances and making more
// when all are in use; a name without a pool and an object outside every pool are logged
// and change nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "field_support.hpp"
#include "game/field/object_pool.hpp"

namespace game::test {
namespace {

class EffectPools : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        world().time_onoff = false;
        run.frames(40);
    }
    ObjectPoolManager& pools() { return run.find<ObjectPoolManager>(); }
    bool logged(const std::string& text) {
        for (const nlohmann::json& e : events("log"))
            if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EffectPools, EachTemplateGetsItsAmountOrTheDefault) {
    struct Case {
        const char* name;
        int32_t made;
    };
    // poolAmount names the burst and the coins only.
    const Case cases[] = {{"effect_broken", 3},
                          {"field_coin_00", 24},
                          {"gold_effect", 3},
                          {"pill_effect", 3},
                          {"ZHP_effect", 3}};
    for (const Case& c : cases) {
        const ObjectPool& pool = pools().objectPoolList.at(c.name);
        EXPECT_EQ(pool.maxAmount, c.made) << c.name;
        EXPECT_EQ(pool.unusedList.size(), static_cast<size_t>(c.made)) << c.name;
        EXPECT_EQ(pool.folder->name(), c.name);
        EXPECT_EQ(pool.folder->children().size(), static_cast<size_t>(c.made)) << c.name;
        for (const auto& instance : pool.folder->children()) EXPECT_FALSE(instance->active_self());
    }
}

TEST_F(EffectPools, APoolGrowsToTheMostInUseAtOnce) {
    ObjectPool& pool = pools().objectPoolList.at("effect_broken");
    eng::Object* taken[4] = {};
    for (eng::Object*& o : taken) {
        o = pools().Get("effect_broken");
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->active_self());
        EXPECT_EQ(o->parent(), pool.folder.get());
    }
    EXPECT_TRUE(pool.unusedList.empty());
    EXPECT_EQ(pool.folder->children().size(), 4u);
    for (eng::Object* o : taken) pools().Free(*o);
    EXPECT_EQ(pool.unusedList.size(), 4u);
    EXPECT_FALSE(taken[3]->active_self());
    // Freed twice, an instance is still handed out only once.
    pools().Free(*taken[0]);
    EXPECT_EQ(pool.unusedList.size(), 4u);
}

TEST_F(EffectPools, UnknownNamesAndStrangersAreLoggedAndLeftAlone) {
    EXPECT_EQ(pools().Get("effect_nothing"), nullptr);
    EXPECT_TRUE(logged("[ObjectPoolManager] Can't Find ObjectPool! - effect_nothing"));
    eng::Object& stranger = at("/Town/Area00/Field/pile_19_0");
    pools().Free(stranger);
    EXPECT_TRUE(logged("[ObjectPoolManager] Cant't Find Free ObjectPool! - ObjectPool"));
    EXPECT_TRUE(stranger.active_self());
}

TEST_F(EffectPools, AnEffectGoesBackByItselfAndDeactivationCancelsThat) {
    eng::Object* burst = pools().Get("effect_broken");
    ASSERT_NE(burst, nullptr);
    const eng::Vec3 spot = hero().atk_spot->position();
    EXPECT_FLOAT_EQ(burst->position().x, spot.x);
    seconds(0.9);
    EXPECT_TRUE(burst->active_self());
    seconds(0.1);
    EXPECT_FALSE(burst->active_self());

    eng::Object* held = pools().Get("effect_broken");
    const size_t waiting = pools().objectPoolList.at("effect_broken").unusedList.size();
    held->SetActive(false);
    seconds(1.2);
    EXPECT_EQ(pools().objectPoolList.at("effect_broken").unusedList.size(), waiting)
        << "a cancelled return does not add it";
}

}  // namespace
}  // namespace game::test
