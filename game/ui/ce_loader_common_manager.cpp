/*
 * Keeps loaded templates in one list on a single component and hands out pooled copies of them.
 * Both InstantiateObject forms turn their argument into a key for hand_out, which finds or adds
 * the entry under that key and lets the entry pick a copy. Files are keyed by path and scene
 * objects by their address, and the key also decides whether unloading may destroy the template.
 * An entry is cleaned before it is erased, because the clean-up calls are what destroy its copies.
 */
#include "game/ui/ce_loader_common_manager.hpp"

#include <algorithm>

#include "engine/console/console_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace game {

namespace {

eng::Ref<CELoaderCommonManager> instance;

[[maybe_unused]] const bool registered = [] {
    eng::ConsoleRegistry::instance().add_root(
        "CELoaderCommonManager", CELoaderCommonManager::static_type(), []() -> void* {
            // The pointer becomes a Component before it turns into void*, which carries no type,
            // so the address is that of the base class.
            eng::Component* c = CELoaderCommonManager::Instance();
            return c;
        });
    return true;
}();

bool gone(const eng::Ref<eng::Object>& o) {
    return !o || o->destroyed();
}

// The mark may stand anywhere in the key; object_key puts it at the front.
bool from_scene(const CELoadedTemplate& t) {
    return t.path.find("not_res") != std::string::npos;
}

}  // namespace

ENG_DESCRIBE(CELoadedTemplate, void) {
    t.field("template", &CELoadedTemplate::template_);
    t.field("path", &CELoadedTemplate::path);
    t.field("keyword", &CELoadedTemplate::keyword);
    t.field("isPersisit", &CELoadedTemplate::isPersisit);
    t.field("reuseNum", &CELoadedTemplate::reuseNum);
    t.field("reuseList", &CELoadedTemplate::reuseList);
    t.field("currentUsingIndex", &CELoadedTemplate::currentUsingIndex);
}

ENG_DESCRIBE(CELoaderCommonManager, eng::Component) {
    using C = CELoaderCommonManager;
    t.field("loadedTemplates", &C::loadedTemplates);
    t.op("InstantiateObject",
         static_cast<eng::Ref<eng::Object> (C::*)(const std::string&, int32_t, const std::string&)>(
             &C::InstantiateObject));
    t.op("UnloadTemplate", &C::UnloadTemplate);
    t.op("UnloadTemplatesByKeyword", &C::UnloadTemplatesByKeyword);
}

// With reuseNum 2 the first call makes A and returns it, the second makes B and returns it, and
// the third finds the index at 2, wraps it to 0 and returns A. A call makes at most one copy, and
// none when reuseNum is 0 or less.
eng::Object* CELoadedTemplate::TryGetReuseItem() {
    // Destroyed copies go first, so that they neither count towards the pool size nor get handed
    // out.
    std::erase_if(reuseList, gone);
    if (static_cast<int32_t>(reuseList.size()) < reuseNum) {
        if (!template_ || !owner) return nullptr;
        eng::Object& copy =
            owner->scene().Instantiate(*template_, isPersisit ? owner.get() : nullptr);
        reuseList.emplace_back(&copy);
    }
    if (reuseList.empty()) return nullptr;
    // The last call may have left the index one past the end, and the list may have shrunk since.
    if (currentUsingIndex < 0 || currentUsingIndex >= static_cast<int32_t>(reuseList.size()))
        currentUsingIndex = 0;
    return reuseList[static_cast<size_t>(currentUsingIndex++)].get();
}

void CELoadedTemplate::CleanReuse() {
    for (const auto& copy : reuseList)
        if (!gone(copy)) copy->scene().Destroy(*copy);
    reuseList.clear();
    currentUsingIndex = 0;
}

void CELoadedTemplate::CleanAll() {
    CleanReuse();
    // A template from the game's files stays in the engine's cache, shared with every other
    // user of that file; only one taken from the scene is the loader's to destroy.
    if (from_scene(*this) && template_ && !template_->destroyed())
        template_->scene().Destroy(*template_);
    template_ = nullptr;
}

CELoaderCommonManager* CELoaderCommonManager::Instance() {
    if (instance) return instance.get();
    eng::Engine* engine = eng::Engine::current();
    eng::Scene* scene = engine ? engine->scene() : nullptr;
    if (!scene) return nullptr;
    instance = scene->CreateObject("CEUICommonManager").AddComponent<CELoaderCommonManager>();
    return instance.get();
}

std::string CELoaderCommonManager::object_key(const eng::Object& go) {
    return kObjectPrefix + std::to_string(reinterpret_cast<uintptr_t>(&go));
}

// The pool size and keyword count only when the key is new; a known entry keeps its first values.
eng::Object* CELoaderCommonManager::hand_out(const std::string& key, const eng::Object* tpl,
                                             int32_t reuseNum, const std::string& keyword) {
    CELoadedTemplate* entry = GetLoadedTemplateByPath(key);
    if (!entry) {
        if (!tpl) return nullptr;
        CELoadedTemplate made;
        made.template_ = const_cast<eng::Object*>(tpl);
        made.path = key;
        made.keyword = keyword;
        made.reuseNum = reuseNum;
        made.owner = &object();
        loadedTemplates.push_back(std::move(made));
        // Taken after the push, because growing the vector moves its entries. For the same reason
        // a pointer from the lookup methods must not be kept across calls that add or erase
        // entries.
        entry = &loadedTemplates.back();
    }
    return entry->TryGetReuseItem();
}

eng::Ref<eng::Object> CELoaderCommonManager::InstantiateObject(const std::string& path,
                                                               int32_t reuseNum,
                                                               const std::string& registerKeyword) {
    // The engine is asked only for an unknown path; a null result registers nothing, so the next
    // call asks again.
    const eng::Object* tpl =
        GetLoadedTemplateByPath(path) ? nullptr : engine().template_object(path);
    return hand_out(path, tpl, reuseNum, registerKeyword);
}

eng::Ref<eng::Object> CELoaderCommonManager::InstantiateObject(eng::Object& ins, int32_t reuseNum,
                                                               const std::string& registerKeyword) {
    // An address can come back for a new object once the old one is gone: start afresh.
    if (CELoadedTemplate* stale = GetLoadedTemplateByPath(object_key(ins));
        stale && stale->template_.get() != &ins)
        UnloadTemplate(stale->path);
    return hand_out(object_key(ins), &ins, reuseNum, registerKeyword);
}

CELoadedTemplate* CELoaderCommonManager::GetLoadedTemplateByPath(const std::string& path) {
    const auto it = std::find_if(loadedTemplates.begin(), loadedTemplates.end(),
                                 [&](const CELoadedTemplate& t) { return t.path == path; });
    return it == loadedTemplates.end() ? nullptr : &*it;
}

CELoadedTemplate* CELoaderCommonManager::GetLoadedTemplateByObject(const eng::Object& go) {
    CELoadedTemplate* entry = GetLoadedTemplateByPath(object_key(go));
    // The address in the key may have belonged to an earlier object, so the template itself is
    // compared too.
    return entry && entry->template_.get() == &go ? entry : nullptr;
}

void CELoaderCommonManager::UnloadTemplate(const std::string& path) {
    const auto it = std::find_if(loadedTemplates.begin(), loadedTemplates.end(),
                                 [&](const CELoadedTemplate& t) { return t.path == path; });
    if (it == loadedTemplates.end()) return;
    it->CleanAll();
    loadedTemplates.erase(it);
}

// Templates taken from the scene survive this and lose only their copies, whereas UnloadTemplate
// destroys them as well.
void CELoaderCommonManager::UnloadTemplatesByKeyword(const std::string& s) {
    std::erase_if(loadedTemplates, [&](CELoadedTemplate& t) {
        if (t.keyword != s) return false;
        if (from_scene(t))
            t.CleanReuse();
        else
            t.CleanAll();
        return true;
    });
}

}  // namespace game
