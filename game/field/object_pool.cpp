/*
 * Keeps ready copies of templates so that effects can be taken and returned instead of created
 * each time. Start launches a coroutine that builds the pools; Get takes the longest-waiting copy
 * and activates it, and Free switches a copy off and puts it at the end of the queue. The folder
 * object ties these together: copies are made under it, and Free finds the pool through the
 * parent.
 */
#include "game/field/object_pool.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace game {

ENG_DESCRIBE(ObjectPoolManager, eng::Component) {
    t.field("defultAmount", &ObjectPoolManager::defultAmount);
    t.field("poolList", &ObjectPoolManager::poolList);
    t.field("poolAmount", &ObjectPoolManager::poolAmount);
}

void ObjectPoolManager::Start() {
    StartCoroutine("InitObjectPool", InitObjectPool());
}

eng::Routine ObjectPoolManager::InitObjectPool() {
    for (size_t i = 0; i < poolList.size(); ++i) {
        const std::string name = poolList[i];
        const eng::Object* source = engine().template_object(name);
        if (!source) {
            eng::log_error("[ObjectPoolManager] no template {}", name);
            continue;
        }
        ObjectPool& pool = objectPoolList[name] = ObjectPool{};
        pool.source = const_cast<eng::Object*>(source);
        pool.folder = &scene().CreateObject(name, &object());
        // With defultAmount 5 and poolAmount {0, 3}, the first template gets 5 copies, the second
        // 3 and a third 5.
        const int32_t amount =
            i < poolAmount.size() && poolAmount[i] != 0 ? poolAmount[i] : defultAmount;
        for (int32_t k = 0; k < amount; ++k) {
            eng::Object& instance = make(pool);
            instance.SetActive(false);
            pool.unusedList.emplace_back(&instance);
            // Making one copy per frame spreads the cost; Get can already draw on a half-filled
            // pool in between.
            co_await eng::end_of_frame();
        }
        pool.maxAmount = amount;
    }
}

eng::Object& ObjectPoolManager::make(ObjectPool& pool) {
    // The templates are stored inactive, so a copy plays nothing until it is taken.
    eng::Object& instance = scene().Instantiate(*pool.source, pool.folder.get());
    instance.set_name(pool.source->name());
    return instance;
}

eng::Object* ObjectPoolManager::Get(const std::string& name) {
    auto found = objectPoolList.find(name);
    if (found == objectPoolList.end() || !found->second.folder) {
        eng::log_info("[ObjectPoolManager] Can't Find ObjectPool! - {}", name);
        return nullptr;
    }
    ObjectPool& pool = found->second;
    // Copies destroyed while waiting leave empty references; they are dropped first so that the
    // front one can be dereferenced.
    std::erase_if(pool.unusedList, [](const eng::Ref<eng::Object>& o) { return !o; });
    eng::Object* instance = nullptr;
    if (pool.unusedList.empty()) {
        instance = &make(pool);
    } else {
        instance = pool.unusedList.front().get();
        pool.unusedList.erase(pool.unusedList.begin());
    }
    instance->SetActive(true);
    return instance;
}

void ObjectPoolManager::Free(eng::Object& obj) {
    const eng::Object* parent = obj.parent();
    auto found = parent ? objectPoolList.find(parent->name()) : objectPoolList.end();
    // A parent that merely shares a pool's name is turned away; it must be that pool's own folder.
    if (found == objectPoolList.end() || found->second.folder.get() != parent) {
        eng::log_info("[ObjectPoolManager] Cant't Find Free ObjectPool! - {}", object().name());
        return;
    }
    obj.SetActive(false);
    std::vector<eng::Ref<eng::Object>>& unused = found->second.unusedList;
    // A second Free of the same copy must not list it twice, or two Get calls would hand out one
    // object.
    if (std::ranges::none_of(unused,
                             [&](const eng::Ref<eng::Object>& o) { return o.get() == &obj; }))
        unused.emplace_back(&obj);
}

}  // namespace game
