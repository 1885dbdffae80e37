#pragma once
// Pools of copies of interface templates. A template is loaded once, by its path among the
// game's templates or from an object of the scene, and hands out copies in turn from a pool
// of a fixed size: with a pool of 1 the same copy every time, with 2 alternating between
// two. Entries carry a keyword, so that a screen can unload all of its own at once.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One loaded template and its pool.
struct CELoadedTemplate {
    ENG_RECORD(CELoadedTemplate)
    eng::Ref<eng::Object> template_;  ///< "template" in data
    std::string path;
    std::string keyword;
    bool isPersisit = false;  ///< copies are made under the loader's own object
    int32_t reuseNum = 1;
    std::vector<eng::Ref<eng::Object>> reuseList;
    int32_t currentUsingIndex = 0;
    eng::Ref<eng::Object> owner;  ///< the loader's object

    /// Drops destroyed copies, makes a new one while the pool is short, then hands out the
    /// next copy in turn; null when the template is gone.
    eng::Object* TryGetReuseItem();
    /// Destroys the template (when it belongs to the scene) and every copy.
    void CleanAll();
    /// Destroys every copy.
    void CleanReuse();
};

class CELoaderCommonManager : public eng::Component {
    ENG_COMPONENT(CELoaderCommonManager)
public:
    static constexpr const char* kObjectPrefix = "not_res_";

    /// The one loader, made on first use on an object "CEUICommonManager" in the running
    /// scene; null without one.
    static CELoaderCommonManager* Instance();

    std::vector<CELoadedTemplate> loadedTemplates;

    /// A copy from the pool of the template at `path` (loaded and registered on first use
    /// with the pool size and keyword); null when there is no such template.
    eng::Ref<eng::Object> InstantiateObject(const std::string& path, int32_t reuseNum,
                                            const std::string& registerKeyword);
    /// The same with a scene object as the template, registered as "not_res_<number>".
    eng::Ref<eng::Object> InstantiateObject(eng::Object& ins, int32_t reuseNum,
                                            const std::string& registerKeyword);
    CELoadedTemplate* GetLoadedTemplateByPath(const std::string& path);
    CELoadedTemplate* GetLoadedTemplateByObject(const eng::Object& go);
    void UnloadTemplate(const std::string& path);
    void UnloadTemplatesByKeyword(const std::string& s);

    /// The key of a scene object used as a template.
    static std::string object_key(const eng::Object& go);

private:
    eng::Object* hand_out(const std::string& key, const eng::Object* tpl, int32_t reuseNum,
                          const std::string& keyword);
};

}  // namespace game
