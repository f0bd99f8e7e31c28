// Named events with an optional payload. The director has two buses: the custom events and the notification centre.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using EventHandler = std::function<void(const std::any& payload)>;

/// Keeps a handler subscribed for as long as it lives.
using Subscription = std::shared_ptr<EventHandler>;

class EventBus {
public:
    /// For listeners that are no nodes; a node uses `Node::listen`.
    [[nodiscard]] Subscription subscribe(const std::string& name, EventHandler handler);
    /// Calls the handlers at once, oldest first. They may subscribe, unsubscribe and post.
    void post(const std::string& name, const std::any& payload = {});

private:
    std::map<std::string, std::vector<std::weak_ptr<EventHandler>>> handlers_;
};

}  // namespace engine
