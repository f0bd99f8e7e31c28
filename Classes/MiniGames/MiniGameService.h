// The arcade's process-wide service.
#pragma once

#include <string>

#include "Toolkit/Base/Singleton.h"

class MiniGameService : public kb::Singleton<MiniGameService> {
public:
    /// The banner placement that the arcade's pages use.
    const std::string& getMiniGameLocation() const { return location_; }
    void setMiniGameLocation(std::string location) { location_ = std::move(location); }

private:
    std::string location_;
};
