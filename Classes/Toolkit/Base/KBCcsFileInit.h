// The hook and the first-entry flags of a class that is made by a layout file. See LayoutBacked.h.
#pragma once

#include <string>
#include <utility>

namespace kb {

class KBCcsFileInit {
public:
    /// Runs once the whole tree is built and sized, after the hooks of the nodes below and before any entry.
    virtual void initWithCSFile() {}

    /// True the first time it is asked, which is for `onEnter` to do: a return from a pushed scene only resumes.
    bool takeFirstEntry() { return std::exchange(onEnterFirstLoad_, false); }
    /// The same for `onEnterTransitionFinished`.
    bool takeFirstTransitionEnd() { return std::exchange(onEnterTransitionDidFinishedFirstLoad_, false); }

    bool getOnEnterFirstLoad() const { return onEnterFirstLoad_; }
    void setOnEnterFirstLoad(bool first) { onEnterFirstLoad_ = first; }
    bool getOnEnterTransitionDidFinishedFirstLoad() const { return onEnterTransitionDidFinishedFirstLoad_; }
    void setOnEnterTransitionDidFinishedFirstLoad(bool first) { onEnterTransitionDidFinishedFirstLoad_ = first; }

    /// The file whose root this is: the one that it was loaded from, or else its class's `kLayout`.
    const std::string& layoutFile() const { return layoutFile_; }
    void setLayoutFile(std::string file) { layoutFile_ = std::move(file); }

protected:
    ~KBCcsFileInit() = default;

private:
    std::string layoutFile_;
    bool onEnterFirstLoad_ = true;
    bool onEnterTransitionDidFinishedFirstLoad_ = true;
};

}  // namespace kb
