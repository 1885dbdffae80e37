// Scene files: what they build, and the faults that fail a load.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/probe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Loads scene files and templates through the engine or SceneLoader and checks the object tree
// that results. The good scene is inspected through Probe components, whose fields cover plain
// values, lists, pictures and references to objects and components. The faulty scenes are short
// JSON texts written to a temporary directory, each of which must raise a LoadError that names the
// place of the fault. A load that fails must leave the scene as it was, and a copied template must
// refer to its own parts.
TEST(SceneLoader, BuildsObjectsFieldsIncludesAndReferences) {
    TestEngine t;
    ASSERT_TRUE(t.engine.load_scene("loader_main"));
    Scene& s = t.scene();
    auto* world = s.Find("/world")->GetComponent<Probe>();
    Object* panel = s.Find("/ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(world->count, 3);
    EXPECT_EQ(world->target.get(), panel);  // a forward reference
    // A reference to a component is given by its object, and yields the Probe found there.
    EXPECT_EQ(world->peer.get(), panel->GetComponent<Probe>());
    EXPECT_EQ(world->picture.name, "test/red");
    ASSERT_EQ(world->rows.size(), 1u);
    EXPECT_FLOAT_EQ(world->rows[0].weight, 2.5f);
    EXPECT_EQ(panel->tag(), "npc");
    EXPECT_EQ(panel->localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(panel->localScale, (Vec3{-1, 1, 1}));
    EXPECT_FALSE(panel->active());
    EXPECT_EQ(panel->GetComponent<Probe>()->target.get(), s.Find("/ui"));  // ".." climbs
    Object* included = s.Find("/world/included");
    ASSERT_NE(included, nullptr);
    EXPECT_EQ(included->GetComponent<Probe>()->target.get(), included);  // "." is itself
}

TEST(SceneLoader, ObjectsAreFoundByNameWhereverTheyStandActiveOrNot) {
    TestEngine t;
    ASSERT_TRUE(t.engine.load_scene("loader_main"));
    Scene& s = t.scene();
    // Find takes a path from the root, while FindByName takes the bare name at any depth.
    EXPECT_EQ(s.FindByName("included"), s.Find("/world/included"));
    // The panel is inactive in this scene, so this also shows that inactive objects are searched.
    EXPECT_EQ(s.FindByName<Probe>("panel"), s.Find("/ui/panel")->GetComponent<Probe>());
    EXPECT_EQ(s.FindByName("nowhere"), nullptr);
    s.Destroy(*s.Find("/ui/panel"));
    // No frame has run since Destroy: the name must stop matching at once.
    EXPECT_EQ(s.FindByName("panel"), nullptr);
}

// One broken scene: `name` serves as both test name and file name, and `message_part` is text the
// error must contain.
struct Fault {
    const char* name;
    const char* scene;
    const char* message_part;
};

class LoadFault : public ::testing::TestWithParam<Fault> {
protected:
    std::filesystem::path write(const std::string& text) {
        auto file = dir_ / (std::string(GetParam().name) + ".json");
        // The temporary stream closes at the end of this statement, so the loader finds the whole
        // text on disk.
        std::ofstream(file) << text;
        return file;
    }
    test_support::TempDir dir_{"scrapheart-loader"};
};

TEST_P(LoadFault, FailsNamingFileObjectAndFieldAndLeavesNothing) {
    TestEngine t;
    auto file = write(GetParam().scene);
    try {
        SceneLoader(t.engine.assets()).load(file, t.scene().root(), t.scene());
        // FAIL returns from the test, so a scene that loads by mistake is reported once and the
        // checks below are skipped.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string msg = e.what();
        // The file name is asked for in every case, even where `message_part` speaks only of the
        // object or field.
        EXPECT_NE(msg.find(file.filename().string()), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().message_part), std::string::npos) << msg;
    }
    // In most cases object "a" is well formed up to the fault, so a loader that attached objects
    // as it read them would leave some behind here.
    EXPECT_TRUE(t.scene().root().children().empty());
}

// Paths in the messages name the object at fault, as /a/b for a nested one. List positions count
// from 0: in "bad_element" the empty first row is accepted and [1] is the second. In
// "missing_ref_target" the object /b does exist, listed after the object that refers to it, and
// only its Probe is lacking, which must read differently from the missing object of "bad_path".
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFault,
    ::testing::Values(
        Fault{"unknown_type", R"({"objects":[{"name":"a","components":[{"type":"Nope"}]}]})",
              "/a: unknown component type \"Nope\""},
        Fault{
            "unknown_field",
            R"({"objects":[{"name":"a","children":[{"name":"b","components":[{"type":"Probe","nope":1}]}]}]})",
            "/a/b: Probe.nope: no such field"},
        Fault{"bad_path",
              R"({"objects":[{"name":"a","components":[{"type":"Probe","target":"/x/y"}]}]})",
              "/a: Probe.target: no object at \"/x/y\""},
        Fault{"bad_picture",
              R"({"objects":[{"name":"a","components":[{"type":"Probe","picture":"no/such"}]}]})",
              "/a: Probe.picture: no picture named \"no/such\""},
        Fault{"wrong_type",
              R"({"objects":[{"name":"a","components":[{"type":"Probe","count":"x"}]}]})",
              "/a: Probe.count: expected int"},
        Fault{
            "bad_element",
            R"({"objects":[{"name":"a","components":[{"type":"Probe","rows":[{},{"num":"x"}]}]}]})",
            "Probe.rows: [1]: num: expected int"},
        Fault{
            "missing_ref_target",
            R"({"objects":[{"name":"a","components":[{"type":"Probe","peer":"/b"}]},{"name":"b"}]})",
            "/b has no Probe"},
        Fault{"unknown_key", R"({"objects":[{"name":"a","colour":1}]})", "/a: colour: unknown key"},
        Fault{"no_name", R"({"objects":[{"components":[]}]})", "needs a \"name\""},
        Fault{"not_json", R"({"objects":[)", "not valid JSON"},
        Fault{"missing_include", R"({"objects":[{"include":"nowhere.json"}]})", "cannot be read"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SceneLoader, AnIncludeLoopIsRefused) {
    TestEngine t;
    std::string error;
    EXPECT_FALSE(t.engine.load_scene("loader_loop", &error));
    // The loop has to end in an error of its own, not in endless recursion.
    EXPECT_NE(error.find("includes itself"), std::string::npos) << error;
}

TEST(SceneLoader, AFailedSceneLoadKeepsTheRunningScene) {
    TestEngine t;
    ASSERT_TRUE(t.engine.load_scene("loader_main"));
    EXPECT_FALSE(t.engine.load_scene("no_such_scene"));
    EXPECT_NE(t.scene().Find("/world"), nullptr);
}

TEST(Templates, AreLoadedOnceAndCopiedWithTheirInnerReferences) {
    TestEngine t;
    const Object* tmpl = t.engine.template_object("probe_pair");
    ASSERT_NE(tmpl, nullptr);
    // The same pointer twice: the second request is answered by the template already loaded.
    EXPECT_EQ(t.engine.template_object("probe_pair"), tmpl);
    Object& a = t.scene().Instantiate(*tmpl, nullptr);
    Object& b = t.scene().Instantiate(*tmpl, nullptr);
    // Each copy is compared with its own child; a reference copied as it stands would still point
    // into the template.
    EXPECT_EQ(a.GetComponent<Probe>()->target.get(), a.Find("child"));
    EXPECT_EQ(b.GetComponent<Probe>()->peer.get(), b.Find("child")->GetComponent<Probe>());
    EXPECT_EQ(t.engine.template_object("no_such_template"), nullptr);
}

}  // namespace
}  // namespace eng::test
