/*
 * Keeps each term's texts in a vector ordered like languages(), so changing language only moves
 * one index. Files pass through load_folder into add_terms, and Get reads the text at the current
 * index. SetCurrentLanguage moves the index and then runs the subscribed callbacks, which
 * therefore read the new language.
 */
#include "engine/text/localization.hpp"

#include <algorithm>
#include <fstream>

#include "engine/core/log.hpp"

namespace eng {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Owned by the Localization and only weakly held by subscriptions, so a subscription can tell that
// the service is gone. Ids only rise, so callbacks run in the order they subscribed and an old id
// cannot end a newer callback.
struct Localization::Listeners {
    std::map<uint64_t, std::function<void()>> callbacks;
    uint64_t next_id = 1;
};

Localization::Subscription::Subscription(Subscription&& other) noexcept
    : owner_(std::move(other.owner_)), id_(other.id_) {
    other.owner_.reset();
}

Localization::Subscription& Localization::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the callback held so far, which would otherwise stay registered with nobody able to
        // end it.
        reset();
        owner_ = std::move(other.owner_);
        id_ = other.id_;
        other.owner_.reset();
    }
    return *this;
}

void Localization::Subscription::reset() {
    // When the service is gone the lock fails and there is nothing to erase.
    if (auto owner = owner_.lock()) owner->callbacks.erase(id_);
    owner_.reset();
}

Localization::Localization() : listeners_(std::make_shared<Listeners>()) {}
Localization::~Localization() = default;

const std::vector<Language>& Localization::languages() {
    // The order is the index into every term's texts, and index 0 is the language at the start.
    static const std::vector<Language> all = {
        {"English", "en", "en"},
        {"Chinese (Simplified)", "zh-Hans", "zh-cn"},
        {"Chinese (Traditional)", "zh-Hant", "zh-tw"},
    };
    return all;
}

void Localization::load_folder(const fs::path& folder) {
    std::error_code ec;
    // A missing folder is passed over without a message.
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // a fixed order, so duplicates resolve the same
    for (const fs::path& file : files) {
        std::ifstream in(file);
        json document;
        try {
            document = json::parse(in);
        } catch (const json::parse_error& e) {
            log_error("{}: not valid JSON: {}", file.string(), e.what());
            continue;
        }
        // Other text resources share the folder (the language table); they hold no terms.
        if (document.is_object() && document.contains("terms")) add_terms(document, file.string());
    }
}

void Localization::add_terms(const json& document, const std::string& source) {
    const json* terms = document.is_object() ? &document["terms"] : nullptr;
    if (!terms || !terms->is_object()) {
        log_error("{}: expected {{\"terms\": {{...}}}}", source);
        return;
    }
    const auto& langs = languages();
    for (const auto& [key, texts] : terms->items()) {
        if (!texts.is_object()) {
            log_error("{}: {}: expected texts by language code", source, key);
            continue;
        }
        if (terms_.count(key)) log_warn("{}: {}: defined again; this one is used", source, key);
        // A second definition replaces the whole entry and merges nothing: if the first had en and
        // zh-Hans and the second only en, the zh-Hans text is gone.
        Texts& entry = terms_[key] = Texts(langs.size());
        for (const auto& [code, text] : texts.items()) {
            const auto lang = std::find_if(langs.begin(), langs.end(),
                                           [&](const Language& l) { return l.code == code; });
            if (lang == langs.end() || !text.is_string()) {
                log_error("{}: {}.{}: expected a text in one of en, zh-Hans, zh-Hant", source, key,
                          code);
                continue;
            }
            // The position in languages() is the slot, so zh-Hant fills slot 2; slots not filled
            // stay empty.
            entry[static_cast<size_t>(lang - langs.begin())] = text.get<std::string>();
        }
    }
}

bool Localization::SetCurrentLanguage(const std::string& name) {
    const auto& langs = languages();
    const auto lang =
        std::find_if(langs.begin(), langs.end(), [&](const Language& l) { return l.name == name; });
    if (lang == langs.end()) {
        log_error("no language named \"{}\"; {} kept", name, current_language());
        return false;
    }
    const auto index = static_cast<size_t>(lang - langs.begin());
    // Choosing the current language again succeeds without running callbacks.
    if (index == current_) return true;
    current_ = index;
    // By id, looked up again each time: a callback may end its own or another subscription.
    std::vector<uint64_t> ids;
    // A callback subscribed during the round is not in this list and waits for the next change.
    for (const auto& [id, callback] : listeners_->callbacks) ids.push_back(id);
    for (const uint64_t id : ids) {
        const auto it = listeners_->callbacks.find(id);
        if (it == listeners_->callbacks.end()) continue;
        // A copy, because a callback that ends its own subscription erases the stored function
        // while it runs.
        const auto callback = it->second;
        callback();
    }
    return true;
}

std::string Localization::Get(std::string_view term) const {
    const auto it = terms_.find(std::string(term));
    // An empty text counts as missing, so the key shows instead.
    if (it != terms_.end() && !it->second[current_].empty()) return it->second[current_];
    const std::string key(term);
    // The language is part of the log id, so a gap is reported once for each language.
    log_once("term." + current_language() + "." + key,
             it == terms_.end() ? "no term \"" + key + "\""
                                : "term \"" + key + "\" has no " + current_language() + " text");
    return key;
}

Localization::Subscription Localization::subscribe(std::function<void()> on_change) {
    const uint64_t id = listeners_->next_id++;
    listeners_->callbacks.emplace(id, std::move(on_change));
    return Subscription(listeners_, id);
}

}  // namespace eng
