/*
 * Delivers named events to handlers that the bus holds only weakly, so dropping a subscription
 * ends it; dead entries are swept out at the next subscription to that name.
 */
#include "Engine/Scene/Events.h"

namespace engine {

Subscription EventBus::subscribe(const std::string& name, EventHandler handler) {
    auto subscription = std::make_shared<EventHandler>(std::move(handler));
    auto& handlers = handlers_[name];
    std::erase_if(handlers, [](const auto& old) { return old.expired(); });
    handlers.push_back(subscription);
    return subscription;
}

void EventBus::post(const std::string& name, const std::any& payload) {
    // The copy lets handlers subscribe meanwhile; those wait for the next post. Locking keeps a
    // handler alive through its own call.
    for (const auto& subscription : std::vector(handlers_[name])) {
        if (const auto handler = subscription.lock()) (*handler)(payload);
    }
}

}  // namespace engine
