// The word on the web-game button: nine letters, in a row or on an arc, that pop one after another for ever.
#pragma once

#include "Engine/Scene/Node.h"

class VXzenqoSprite : public engine::Node {
public:
    /// A radius of 0 gives the row. The offset is kept but changes nothing.
    static engine::Ref<VXzenqoSprite> create(float offsetAlpha, float radius, float animStartDelay);
    VXzenqoSprite(float offsetAlpha, float radius, float animStartDelay);

    float getOffsetAlpha() const { return offsetAlpha_; }
    float getRadius() const { return radius_; }
    float getAnimStartDelay() const { return animStartDelay_; }

private:
    void addLetter(int index);
    float wordWidth() const;
    void layOutRow();
    void layOutArc();

    float offsetAlpha_;
    float radius_;
    float animStartDelay_;
};
