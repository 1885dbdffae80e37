// Button bindings: scene data naming operations by their described names, checked when the
// scene loads and run on a click.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "support/probe.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {
namespace {

struct ButtonScene : ::testing::Test {
    UiScene ui;
    // Fatal, since the helpers below dereference what they find without a check; after a fatal
    // failure in SetUp the test body does not run.
    void SetUp() override { ASSERT_TRUE(ui.engine.load_scene("ui_buttons")); }
    Object& find(const char* path) { return *ui.scene().Find(path); }
    Probe& probe(const char* path) { return *find(path).GetComponent<Probe>(); }
    void click(const char* path) {
        // An empty result means that the click went through. The reason is dereferenced only when
        // the expectation fails, which is just when there is one.
        const auto refused = ui.engine.events().click(find(path));
        EXPECT_FALSE(refused) << *refused;
    }
};

TEST_F(ButtonScene, AClickCallsTheNamedOperationsWithTheirConstants) {
    // /World holds a RectTransform first: the binding settled on the Probe.
    click("/Canvas/Buy");
    EXPECT_EQ(probe("/World").label, "bought");  // after a binding whose arguments fail
    click("/Canvas/Shop/Sell");
    EXPECT_EQ(probe("/Canvas/Shop/Counter").label, "sold");
}

TEST_F(ButtonScene, ACopiedButtonCallsIntoTheCopy) {
    Object& shop = find("/Canvas/Shop");
    Object& copy = ui.scene().Instantiate(shop, &find("/Canvas"));
    // Without a new name both shops would answer to the same path.
    copy.set_name("Shop2");
    int listened = 0;
    find("/Canvas/Shop/Sell").GetComponent<Button>()->add_listener([&] { ++listened; });
    click("/Canvas/Shop2/Sell");
    EXPECT_EQ(probe("/Canvas/Shop2/Counter").label, "sold");
    // The copy's binding was pointed at the copy's own Counter, so the original's label stays
    // empty.
    EXPECT_EQ(probe("/Canvas/Shop/Counter").label, "");
    EXPECT_EQ(listened, 0);  // listeners stay with the code that added them
}

TEST_F(ButtonScene, ItsGraphicShowsWhetherItCanBePressed) {
    Object& buy = find("/Canvas/Buy");
    // Runs a frame first, so that the button's state reaches its picture, then reads the first
    // draw command. The button's picture must therefore be the first thing the scene draws.
    auto colour = [&] {
        ui.frames(1);
        return build_draw_list(ui.scene(), ui.screen()).commands.at(0).sprite.color;
    };
    // The picture's own colour in the scene. The button's state colours are multiplied with it and
    // do not replace it, hence the products below.
    const Color own = {1, 0.5f, 0, 1};
    EXPECT_EQ(colour(), own);
    buy.GetComponent<Button>()->interactable = false;
    EXPECT_EQ(colour(), own * buy.GetComponent<Button>()->disabledColor);
    // Switched on again so that the next disabled look can only come from the group above the
    // button.
    buy.GetComponent<Button>()->interactable = true;
    find("/Canvas").AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(colour(), own * buy.GetComponent<Button>()->disabledColor);
    find("/Canvas").GetComponent<CanvasGroup>()->interactable = true;
    // Only a Down is sent, never an Up, so the button is still held when colour() runs its frame.
    ui.engine.input().add_pointer_event({PointerEvent::Phase::Down, {960, 540}, 0});
    EXPECT_EQ(colour(), own * buy.GetComponent<Button>()->pressedColor);
}

struct BindingFault {
    // Serves as the file's name and as the test's suffix, so it must be unique in the table and
    // use only letters, digits and underscores.
    const char* name;
    const char* binding;
    const char* message;
};

class BadBinding : public ::testing::TestWithParam<BindingFault> {};

TEST_P(BadBinding, FailsTheLoadNamingFileObjectAndField) {
    UiScene ui;
    const test_support::TempDir dir("scrapheart-ui-binding");
    const auto file = dir / (std::string(GetParam().name) + ".json");
    // The binding goes between two pieces of JSON as the only entry of onClick, which is why the
    // message speaks of [0]. The closing piece ends, from the inside out, the onClick list and its
    // Button, the component list and Btn, the children and Canvas, and the object list and the
    // root. The temporary stream closes with the statement, before the loader opens the file.
    std::ofstream(file) << R"({"objects": [
        {"name": "World", "components": [{"type": "Probe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Btn", "components": [{"type": "Button", "onClick": [)"
                        << GetParam().binding << "]}]}]}]}";
    try {
        SceneLoader(ui.engine.assets()).load(file, ui.scene().root(), ui.scene());
        // Reached only if the load does not throw. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string msg = e.what();
        // For "unknown_op" the message must hold "unknown_op.json", then the object and field with
        // the index, and the reason from the table. The parts are searched for one by one, so the
        // words between them are free to change.
        for (const std::string& part :
             {file.filename().string(), std::string("/Canvas/Btn: Button.onClick: [0]: "),
              std::string(GetParam().message)})
            EXPECT_NE(msg.find(part), std::string::npos) << msg;
    }
}

// Each row breaks one part of a binding: the operation, its component type, the number of
// arguments, their form, or the target. World carries only a Probe, so that is the one component
// the first message lists.
INSTANTIATE_TEST_SUITE_P(
    UiBindings, BadBinding,
    ::testing::Values(
        BindingFault{"unknown_op", R"({"target": "/World", "op": "nope"})",
                     "op: no operation \"nope\" on /World (its components: Probe)"},
        BindingFault{"unknown_type", R"({"target": "/World", "op": "Nope.add", "args": [1, 2]})",
                     "op: /World has no Nope"},
        BindingFault{"argument_count", R"({"target": "/World", "op": "add", "args": [1]})",
                     "args: add takes 2 argument(s), got 1"},
        BindingFault{"args_not_a_list", R"({"target": "/World", "op": "set_label", "args": "x"})",
                     "args: expected a list of constants"},
        BindingFault{"no_target", R"({"op": "set_label", "args": ["x"]})",
                     "target: expected the path of an object"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace eng::test
