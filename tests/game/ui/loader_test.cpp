// The template loader: pools handing out copies in turn, templates by path and by scene
// object, and unloading by path and by keyword.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "game/ui/ce_loader_common_manager.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Exercises the loader that copies templates and keeps the copies in pools, one entry per
// template. A first request creates the entry with its pool size and keyword; later ones fill the
// pool and then hand its copies out in turn. Templates come from a path or from an object in the
// scene, and the two differ in how they are unloaded.
constexpr const char* kPage = "Windows/TipPage";

class Loader : public ::testing::Test {
protected:
    // Unwraps the loader's reference to a raw pointer so tests can compare identities; a missing
    // template comes out as nullptr.
    eng::Object* take(const std::string& path, int32_t n, const std::string& keyword = "") {
        return loader.InstantiateObject(path, n, keyword).get();
    }
    eng::Scene& scene() { return *run.engine().scene(); }

    test::GameRun run;
    // Declared after `run` because members are initialised in order of declaration, so the game
    // exists before the loader is asked for.
    CELoaderCommonManager& loader = *CELoaderCommonManager::Instance();
};

TEST_F(Loader, IsOneObjectNamedForIt) {
    EXPECT_EQ(loader.object().name(), "CEUICommonManager");
    EXPECT_EQ(CELoaderCommonManager::Instance(), &loader);
}

// The calls give a, b, a, b. After b is destroyed the turn still passes to a first, and only when
// b's place comes up is a new copy c made there, so the pool stays at two.
TEST_F(Loader, APoolOfTwoAlternatesAndReplacesADestroyedCopy) {
    eng::Object* a = take(kPage, 2);
    eng::Object* b = take(kPage, 2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(take(kPage, 2), a);
    EXPECT_EQ(take(kPage, 2), b);
    scene().Destroy(*b);
    EXPECT_EQ(take(kPage, 2), a);
    eng::Object* c = take(kPage, 2);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_FALSE(c->destroyed());
    EXPECT_EQ(loader.GetLoadedTemplateByPath(kPage)->reuseList.size(), 2u);
}

TEST_F(Loader, APoolOfOneHandsOutTheSameCopy) {
    eng::Object* first = take(kPage, 1);
    EXPECT_EQ(take(kPage, 1), first);
    EXPECT_EQ(take(kPage, 1), first);
    EXPECT_EQ(first->parent(), &scene().root());
}

TEST_F(Loader, ThePoolSizeIsTheFirstCallers) {
    take(kPage, 1, "shop");
    const CELoadedTemplate* entry = loader.GetLoadedTemplateByPath(kPage);
    ASSERT_TRUE(entry);
    // Asks for a larger pool under another keyword; the existing entry keeps its size of 1 and
    // "shop", and no second entry appears.
    take(kPage, 3, "other");
    EXPECT_EQ(entry->reuseNum, 1);
    EXPECT_EQ(entry->keyword, "shop");
    EXPECT_EQ(loader.loadedTemplates.size(), 1u);
}

TEST_F(Loader, AMissingTemplateGivesNothingAndRegistersNothing) {
    EXPECT_EQ(take("Windows/NoSuchThing", 2), nullptr);
    EXPECT_TRUE(loader.loadedTemplates.empty());
}

TEST_F(Loader, PersistentCopiesLiveUnderTheLoader) {
    take(kPage, 2);
    // Set between the two takes: the pool of two still has room, so the second take creates a new
    // copy and that one is placed under the loader.
    loader.GetLoadedTemplateByPath(kPage)->isPersisit = true;
    eng::Object* second = take(kPage, 2);
    EXPECT_EQ(second->parent(), &loader.object());
}

TEST_F(Loader, ASceneObjectServesAsTemplateUnderItsOwnKey) {
    eng::Object& original = scene().CreateObject("card");
    eng::Object* copy = loader.InstantiateObject(original, 1, "cards").get();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->name(), "card");
    const CELoadedTemplate* entry = loader.GetLoadedTemplateByObject(original);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->path, CELoaderCommonManager::object_key(original));
    // rfind with position 0 can match only at the start, so this checks the key's prefix, which
    // sets scene objects apart from paths.
    EXPECT_EQ(entry->path.rfind("not_res_", 0), 0u);
    // Only the original is registered; a copy does not count as a template itself.
    EXPECT_EQ(loader.GetLoadedTemplateByObject(*copy), nullptr);
}

TEST_F(Loader, UnloadingAPathDestroysItsCopiesAndASceneTemplate) {
    eng::Object* page = take(kPage, 1);
    eng::Object& original = scene().CreateObject("card");
    eng::Object* card = loader.InstantiateObject(original, 1, "").get();
    loader.UnloadTemplate(kPage);
    // Unloading a scene template by its key destroys the original along with its copies, whereas
    // unloading by keyword spares it.
    loader.UnloadTemplate(CELoaderCommonManager::object_key(original));
    EXPECT_TRUE(page->destroyed());
    EXPECT_TRUE(card->destroyed());
    EXPECT_TRUE(original.destroyed());
    EXPECT_TRUE(loader.loadedTemplates.empty());
    // The file's template is still there for the next load.
    EXPECT_NE(take(kPage, 1), nullptr);
}

TEST_F(Loader, UnloadingAKeywordTakesOnlyItsEntriesAndSparesSceneTemplates) {
    eng::Object* page = take(kPage, 1, "tips");
    eng::Object& original = scene().CreateObject("card");
    // Shares the keyword with the page, so one call has to remove both entries, one from a path
    // and one from the scene.
    eng::Object* card = loader.InstantiateObject(original, 1, "tips").get();
    eng::Object* kept = take("Windows/PopoutMessage", 1, "other");
    loader.UnloadTemplatesByKeyword("tips");
    EXPECT_TRUE(page->destroyed());
    EXPECT_TRUE(card->destroyed());
    EXPECT_FALSE(original.destroyed()) << "the scene's own object stays";
    EXPECT_FALSE(kept->destroyed());
    ASSERT_EQ(loader.loadedTemplates.size(), 1u);
    EXPECT_EQ(loader.loadedTemplates[0].path, "Windows/PopoutMessage");
}

}  // namespace
}  // namespace game
