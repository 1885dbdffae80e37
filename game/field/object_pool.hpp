#pragma once
// The named pools of short-lived field effects (the burst, the flying coins, the payout
// digits). One manager, reached as the registry's pools, fills a pool per template over
// several frames at start; a pool grows past its filling when more instances are in use
// at once, and a freed instance waits inactive for the next Get.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class Object;
}

namespace game {

class ObjectPool {
public:
    eng::Ref<eng::Object> source;  ///< the template
    int32_t maxAmount = 0;         ///< instances made while filling
    eng::Ref<eng::Object> folder;  ///< named like the template; holds every instance
    std::vector<eng::Ref<eng::Object>> unusedList;
};

class ObjectPoolManager : public eng::Component {
    ENG_COMPONENT(ObjectPoolManager)
public:
    int32_t defultAmount = 0;  ///< instances per template unless poolAmount says otherwise
    /// Template names (data/templates/<name>.json), filled in this order.
    std::vector<std::string> poolList;
    /// Entry i, when present and not 0, replaces defultAmount for template i.
    std::vector<int32_t> poolAmount;
    std::map<std::string, ObjectPool> objectPoolList;

    void Start() override;
    /// An active instance of the pool `name`; null (and a log line) when there is no such
    /// pool. An empty pool makes one more.
    eng::Object* Get(const std::string& name);
    /// Puts an instance back into the pool named like its parent; one of no pool is left
    /// as it is (and logged).
    void Free(eng::Object& obj);

private:
    eng::Routine InitObjectPool();
    eng::Object& make(ObjectPool& pool);
};

}  // namespace game
