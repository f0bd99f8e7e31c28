// The catalogue of a room in the shopping street, which also remembers where the room leads back to.
#pragma once

#include <functional>

#include "Engine/Scene/Scene.h"
#include "RestPlace/Catalogue/Catalogue.h"
#include "Toolkit/Base/Singleton.h"

template <class Type, class Item>
class RoomCatalogue : public Catalogue<Type, Item> {
public:
    using SceneCreator = std::function<engine::Ref<engine::Scene>()>;

    /// Empty until one is set.
    const SceneCreator& getNextSceneCreator() const { return nextSceneCreator_; }
    void setNextSceneCreator(SceneCreator creator) { nextSceneCreator_ = std::move(creator); }

protected:
    using Catalogue<Type, Item>::Catalogue;

private:
    SceneCreator nextSceneCreator_;
};
