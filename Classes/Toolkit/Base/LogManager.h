// The toolkit's trace call, which a shipped game keeps silent. Faults belong in engine::log.
#pragma once

#include "Toolkit/Base/Singleton.h"

namespace kb {

class LogManager : public Singleton<LogManager> {
public:
    [[gnu::format(printf, 2, 3)]] void log(const char* /*format*/, ...) {}
};

}  // namespace kb
