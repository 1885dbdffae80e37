// The console as a stream: one answer line per request line, in order; blank lines are no
// requests; a quit runs the quit sequence, saves, answers and stops reading.

#include <gtest/gtest.h>

#include <sstream>

#include "common/temp_dir.hpp"
#include "engine/console/console.hpp"
#include "engine/console/console_registry.hpp"
#include "engine/store/pref_store.hpp"
#include "support/probe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

using json = nlohmann::json;

// Makes the quit sequence observable from both sides: the counter shows that it ran exactly once,
// and the saved preference shows, to an engine opened later on the same data folder, that saving
// came after it.
struct Quitter : Component {
    ENG_COMPONENT(Quitter)
    void OnApplicationQuit() override {
        ++quits;
        // The quit sequence may still save: the console makes it durable afterwards.
        engine().prefs().SetInt("left_at", 1234);
    }
    // Only asks for the end, as a game's own quit button would. The console call that led here is
    // still answered before the quit sequence runs.
    void ask_host_to_quit() { engine().request_quit(); }
    int quits = 0;
};
// Describing the operation is what puts it within reach of a console "call" as
// "Quitter.ask_host_to_quit".
ENG_DESCRIBE(Quitter, Component) {
    t.op("ask_host_to_quit", &Quitter::ask_host_to_quit);
}

// Parses line by line, and json::parse throws on a broken line, so an answer spread over several
// lines fails the test that reads it.
std::vector<json> answers_of(const std::string& text) {
    std::vector<json> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
    return out;
}

TEST(ConsoleStream, AnswersEachLineInOrderAndSkipsBlankLines) {
    TestEngine t;
    Console console(t.engine);
    // Six lines, two of them blank, make four answers. A faulty request does not stop the ones
    // behind it.
    std::istringstream in(
        "{\"op\":\"frames\",\"n\":2,\"id\":1}\n\n   \n{\"op\":\"nope\",\"id\":2}\nnot json\n"
        "{\"op\":\"events\",\"since\":99,\"id\":3}\n");
    std::ostringstream out;
    console.run(in, out);
    const auto answers = answers_of(out.str());
    ASSERT_EQ(answers.size(), 4u);
    // The whole object is compared, so an answer without a value must carry nothing beyond "ok"
    // and the id.
    EXPECT_EQ(answers[0], (json{{"ok", true}, {"id", 1}}));
    EXPECT_EQ(answers[1]["id"], 2);
    EXPECT_FALSE(answers[1]["ok"]);
    EXPECT_FALSE(answers[2]["ok"]);
    // A line that is not JSON has no id that could be returned.
    EXPECT_FALSE(answers[2].contains("id"));
    EXPECT_EQ(answers[3]["value"]["events"], json::array());
    EXPECT_EQ(t.engine.time().frame_count, 2);
    EXPECT_TRUE(console.finished()) << "the end of the input ends the game";
}

TEST(ConsoleStream, QuitRunsTheQuitSequenceSavesAnswersAndStopsReading) {
    const test_support::TempDir dir("scrapheart-quit");
    EngineOptions options = test_options(test_data_root());
    options.data_dir = dir.path();
    {
        Engine engine(options, std::make_unique<HeadlessBackend>(ScreenSize{}));
        engine.load_scene("none");
        auto* quitter = engine.scene()->CreateObject("Hub").AddComponent<Quitter>();
        Console console(engine);
        // The request behind the quit must never run; the frame count of 0 checks this below.
        std::istringstream in("{\"op\":\"quit\",\"id\":\"q\"}\n{\"op\":\"frames\",\"n\":1}\n");
        std::ostringstream out;
        console.run(in, out);
        // Compared as text to show that there is one answer line, and that nothing was written for
        // the second request.
        EXPECT_EQ(out.str(), "{\"id\":\"q\",\"ok\":true}\n");
        EXPECT_TRUE(console.finished());
        EXPECT_EQ(quitter->quits, 1);
        EXPECT_EQ(engine.time().frame_count, 0);
        // Handing over a request directly, without the stream, is refused as well once the console
        // has finished.
        EXPECT_FALSE(console.handle({{"op", "frames"}, {"n", 1}})["ok"]);
    }
    {
        // The first engine went at the end of its block, so this one can learn the value only from
        // the data folder.
        Engine engine(options, std::make_unique<HeadlessBackend>(ScreenSize{}));
        EXPECT_EQ(engine.prefs().GetInt("left_at"), 1234) << "saved after the quit sequence";
    }
}

TEST(ConsoleStream, TheEndOfTheInputRunsTheQuitSequenceAndSaves) {
    const test_support::TempDir dir("scrapheart-eof");
    EngineOptions options = test_options(test_data_root());
    options.data_dir = dir.path();
    // No input at all, a last line without a line break, and one with it: each must end in the
    // same quit and save.
    for (const std::string input :
         {"", "{\"op\":\"frames\",\"n\":1}", "{\"op\":\"frames\",\"n\":1}\n"}) {
        SCOPED_TRACE(input);
        // Removes the previous round's store. Otherwise its 1234 would satisfy the check even if
        // this round saved nothing.
        std::filesystem::remove_all(dir.path() / "prefs.sqlite");
        {
            Engine engine(options, std::make_unique<HeadlessBackend>(ScreenSize{}));
            engine.load_scene("none");
            auto* quitter = engine.scene()->CreateObject("Hub").AddComponent<Quitter>();
            Console console(engine);
            std::istringstream in(input);
            std::ostringstream out;
            console.run(in, out);
            EXPECT_TRUE(console.finished());
            EXPECT_EQ(quitter->quits, 1);
        }
        Engine engine(options, std::make_unique<HeadlessBackend>(ScreenSize{}));
        EXPECT_EQ(engine.prefs().GetInt("left_at"), 1234) << "saved after the quit sequence";
    }
}

// Wraps the inner text in arrays: nested(2, "1") is [[1]].
std::string nested(int levels, const std::string& inner) {
    return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}

// Each line is refused with one error answer, before anything walks it, and the console
// reads the next line as usual.
TEST(ConsoleStream, LinesThatCannotBeReadSafelyGetOneErrorAnswerEach) {
    // "Probe." adds 6 characters to a name that already has the permitted length, so the path is
    // too long by just those. The click row below is over by one, its slash.
    const std::string long_path = "Probe." + std::string(Paths::max_length, 'x');
    // The depth rows sit on the limit. The request object is itself one level, so 255 arrays
    // around a number make 256 and pass, while 256 arrays, or 255 around an empty object, make 257
    // and are refused. The long id reaches the line limit by itself, and the text around it goes
    // over.
    const struct {
        std::string line;
        std::string error;  // empty: answered ok
    } cases[] = {
        {"{\"op\":\"frames\",\"n\":1e400}", "not readable: number overflow parsing '1e400'"},
        {"{\"op\":\"frames\",\"n\":1,\"id\":{\"x\":[-2e308]}}",
         "not readable: number overflow parsing '-2e308'"},
        {"{\"op\":\"frames\",\"n\":0,\"id\":" + nested(80000, "1") + "}",
         "the request nests deeper than 256 levels"},
        {"{\"op\":\"frames\",\"n\":0,\"id\":" + nested(Console::max_depth, "1") + "}",
         "the request nests deeper than 256 levels"},
        {"{\"op\":\"frames\",\"n\":0,\"id\":" + nested(Console::max_depth - 1, "{}") + "}",
         "the request nests deeper than 256 levels"},
        {"{\"op\":\"frames\",\"n\":0,\"id\":" + nested(Console::max_depth - 1, "1") + "}", ""},
        {"{\"op\":\"frames\",\"n\":0,\"id\":\"" + std::string(Console::max_line_bytes, 'a') + "\"}",
         "the request line is longer than 1048576 bytes"},
        {"{\"op\":\"get\",\"path\":\"" + long_path + "\"}",
         "get: the path is longer than 4096 characters"},
        {"{\"op\":\"call\",\"path\":\"" + long_path + ".add\",\"args\":[1,2]}",
         "call: the path is longer than 4096 characters"},
        {"{\"op\":\"click\",\"object\":\"/" + std::string(Paths::max_length, 'x') + "\"}",
         "click: the path is longer than 4096 characters"},
    };
    for (const auto& c : cases) {
        // Cut short because a line here can be more than a megabyte long.
        SCOPED_TRACE(c.line.substr(0, 80));
        // A new engine for each line, so the frame count below starts at 0.
        TestEngine t;
        t.scene().CreateObject("P").AddComponent<Probe>();
        Console console(t.engine);
        std::istringstream in(c.line + "\n{\"op\":\"frames\",\"n\":1,\"id\":\"next\"}\n");
        std::ostringstream out;
        console.run(in, out);
        const auto answers = answers_of(out.str());
        ASSERT_EQ(answers.size(), 2u);
        if (c.error.empty()) {
            EXPECT_TRUE(answers[0]["ok"]);
            EXPECT_EQ(answers[0]["id"], json::parse(c.line)["id"]);
        } else {
            // The exact object also shows that a refused line gets no id back, even where it had
            // one.
            EXPECT_EQ(answers[0], (json{{"ok", false}, {"error", c.error}}));
        }
        EXPECT_EQ(answers[1], (json{{"ok", true}, {"id", "next"}}));
        EXPECT_EQ(t.engine.time().frame_count, 1) << "only the next request ran";
    }
}

// The call is answered before the engine's quit request takes effect, and the quit sequence then
// runs once. The frames request behind it is neither run nor answered.
TEST(ConsoleStream, AGameThatAsksToQuitIsAnsweredThenEndsThroughTheQuitSequence) {
    TestEngine t;
    auto* quitter = t.scene().CreateObject("Hub").AddComponent<Quitter>();
    Console console(t.engine);
    std::istringstream in(
        "{\"op\":\"call\",\"path\":\"Quitter.ask_host_to_quit\",\"args\":[],\"id\":7}\n"
        "{\"op\":\"frames\",\"n\":1}\n");
    std::ostringstream out;
    console.run(in, out);
    EXPECT_EQ(out.str(), "{\"id\":7,\"ok\":true}\n");
    EXPECT_TRUE(console.finished());
    EXPECT_EQ(quitter->quits, 1);
    EXPECT_EQ(t.engine.time().frame_count, 0);
}

TEST(ConsoleStream, AnswersStayOneLineEvenForTextThatIsNotUtf8) {
    TestEngine t;
    auto* probe = t.scene().CreateObject("P").AddComponent<Probe>();
    // The byte 0xff occurs nowhere in valid UTF-8, and nlohmann's dump throws on such text by
    // default, so the console has to handle it when writing the answer. The line break must come
    // out escaped.
    probe->label = "bad \xff byte\nand a line break";
    Console console(t.engine);
    const auto answer = console.handle_line("{\"op\":\"get\",\"path\":\"Probe.label\"}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->find('\n'), std::string::npos);
    EXPECT_TRUE(json::parse(*answer)["ok"]);
}

TEST(ConsoleRegistryMembers, ARegisteredMemberIsReadAndWrittenThroughItsFunctions) {
    TestEngine t;
    auto* probe = t.scene().CreateObject("P").AddComponent<Probe>();
    // Static because the registry is a shared instance and this test does not take the functions
    // out again: they may still be called after it returns.
    static float speed = 0;
    ConsoleRegistry::instance().add_members(
        Probe::static_type(),
        [](Component&, std::string_view name) -> std::optional<ConsoleMember> {
            // An empty result says that the name is not one of these members, which is why "sped"
            // below ends in an error.
            if (name != "speed") return std::nullopt;
            return ConsoleMember{[] { return json(speed); },
                                 [](const json& v) { speed = v.get<float>(); }};
        });
    Console console(t.engine);
    // Written through the bare component path and read back through the object's full one, so both
    // must lead to the same registered member. 2.5 survives the trip through float exactly.
    EXPECT_TRUE(console.handle({{"op", "set"}, {"path", "Probe.speed"}, {"value", 2.5}})["ok"]);
    EXPECT_EQ(console.handle({{"op", "get"}, {"path", "/P.Probe.speed"}})["value"], 2.5);
    EXPECT_FALSE(console.handle({{"op", "get"}, {"path", "Probe.sped"}})["ok"]);
    // The write went to the registered function and left the component's own field alone.
    EXPECT_EQ(probe->count, 0);
}

}  // namespace
}  // namespace eng::test
