// The catalogue of the town's activities. Finishing one unlocks its entry and marks it new; the handbook replays it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Toolkit/Base/Singleton.h"

struct HandBookData {
    int no = 0;
    std::string title = "null";
    std::string icon = "null";
    /// The picture of the instruction page.
    std::string introResources = "null";
    std::string description = "null";
};

/// What an entry opens.
struct NextSceneData {
    /// True for an activity that ends by popping itself.
    bool push = false;
    std::function<engine::Ref<engine::Scene>()> factory;
};

class HandBookService : public kb::Singleton<HandBookService> {
public:
    /// The title under which the scene that follows the handbook is registered.
    static constexpr const char* kSceneAfterClosing = "willReplaceScene";

    void loadData();
    const std::vector<HandBookData>& getAllHandBookData();
    int getHandBookDataCount() { return static_cast<int>(getAllHandBookData().size()); }
    // A look-up that finds nothing gives an entry of number 0 whose texts are "null".
    const HandBookData& getDataAtIndex(int index);
    const HandBookData& getDataByNo(int no);
    const HandBookData& getDataByTitle(const std::string& title);

    bool isHandBookNodeUnlockAtNo(int no) const;
    /// Unlocking also marks the entry new.
    void setHandBookNodeUnlockAtNo(int no, bool unlocked);
    void unlock(const std::string& title) { setHandBookNodeUnlockAtNo(getDataByTitle(title).no, true); }

    bool isHandBookNodeAtNoDirty(int no) const;
    void setHandBookNodeAtNoDirty(int no, bool dirty);
    int dirtyHandBookNodeCount() const;
    void changeDirtyHandBookNodeCount(int delta);
    void cleanAllHandBookNode();

    void pushSceneFun(const std::string& title, std::function<engine::Ref<engine::Scene>()> factory, bool push);
    NextSceneData getNextSceneDataByTitle(const std::string& title) { return scenes()[title]; }

private:
    std::vector<HandBookData> entries_;
    /// Filled as the library loads, so it outlives the instance.
    static std::map<std::string, NextSceneData>& scenes() {
        static std::map<std::string, NextSceneData> all;
        return all;
    }

    HandBookData fallback_;
};

/// In an activity's own source file: makes its static `scene()` what the entry of that title opens.
#define REGISTER_HANDBOOK_ENTRY(title, Class, push)                                                              \
    [[maybe_unused]] static const bool is##Class##InHandBook = (HandBookService::getInstance()->pushSceneFun(    \
                                                                    title, [] { return Class::scene(); }, push), \
                                                                true)
