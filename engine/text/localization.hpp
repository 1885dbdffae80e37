#pragma once
// The game's words: terms looked up by key in the current language. Terms come from
// data/localization/*.json, one topic a file:
//
//   {"terms": {"effect_money": {"en": "…", "zh-Hans": "…", "zh-Hant": "…"}}}
//
// Languages are applied by the names the game uses: "English" (en), "Chinese (Simplified)"
// (zh-Hans), "Chinese (Traditional)" (zh-Hant). The game starts in English. Whoever shows
// a text that depends on the language subscribes to changes (a Localize does it for a
// Text).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct Language {
    std::string name;           ///< as the game applies it: "Chinese (Simplified)"
    std::string code;           ///< as the term files key it: "zh-Hans"
    std::string font_language;  ///< as fontconfig picks fonts for it: "zh-cn"
};

class Localization {
    struct Listeners;

public:
    /// Ends its callback when it is destroyed or reset; it may outlive the service.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }
        void reset();
        explicit operator bool() const { return !owner_.expired(); }

    private:
        friend class Localization;
        Subscription(std::weak_ptr<Listeners> owner, uint64_t id)
            : owner_(std::move(owner)), id_(id) {}
        std::weak_ptr<Listeners> owner_;
        uint64_t id_ = 0;
    };

    Localization();
    ~Localization();

    /// The languages the game offers.
    static const std::vector<Language>& languages();

    /// Adds the terms of every .json file in `folder` that holds "terms"; faults are logged
    /// and skip only what is faulty.
    void load_folder(const std::filesystem::path& folder);
    /// Adds the terms of one document; `source` names it in messages.
    void add_terms(const nlohmann::json& document, const std::string& source);

    /// The current language's name.
    const std::string& current_language() const { return languages()[current_].name; }
    /// The current language's tag for fonts: texts are drawn with its forms of characters.
    const std::string& font_language() const { return languages()[current_].font_language; }
    /// Applies a language by name; callbacks run when it changes. False (logged, the
    /// language kept) for a name that is not one of languages().
    bool SetCurrentLanguage(const std::string& name);
    /// The term's text in the current language; a term that is missing shows its key (and
    /// is logged once).
    std::string Get(std::string_view term) const;
    bool has(std::string_view term) const { return terms_.count(std::string(term)) != 0; }

    /// Calls `on_change` after every change of language, as long as the result lives.
    [[nodiscard]] Subscription subscribe(std::function<void()> on_change);

    /// The text a Localize is applying, while it tells its object's components (empty
    /// otherwise).
    const std::string& current_translation() const { return current_translation_; }

private:
    friend class Localize;

    /// Texts by language, in the order of languages(); empty where a language has none.
    using Texts = std::vector<std::string>;
    std::unordered_map<std::string, Texts> terms_;
    size_t current_ = 0;
    std::shared_ptr<Listeners> listeners_;
    std::string current_translation_;
};

}  // namespace eng
