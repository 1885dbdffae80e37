// The system's preferred languages as the environment names them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/locales.hpp"

namespace eng {
namespace {

TEST(EnvironmentLocales, FollowTheCLibrarysOrderAndDropEncodings) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "zh_TW.UTF-8"}}, {"zh_TW"}},
        {{{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, {"zh_CN"}},
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "zh_CN"}, {"LC_ALL", "fr_FR"}}, {"fr_FR"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_HK:fr::en"}}, {"zh_HK", "fr", "en", "en_US"}},
        // The "C" locale has no preference, and then LANGUAGE is not read either.
        {{{"LANG", "C"}, {"LANGUAGE", "zh_TW"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "zh_TW"}}, {}},
        // An empty variable counts as unset.
        {{{"LC_ALL", ""}, {"LANG", "zh_CN.GB2312"}}, {"zh_CN"}},
    };
    for (const Case& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(environment_locales(env), c.out) << shown;
    }
}

}  // namespace
}  // namespace eng
