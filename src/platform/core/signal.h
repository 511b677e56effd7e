#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ref.h"

using Action = std::function<void()>;

/// Tells whoever listens, in the order they connected. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the signal lives.
    void Connect(Listener listener) { connections.push_back({std::nullopt, std::move(listener)}); }

    /// Listens until the owner is destroyed, so the listener may capture it.
    void Connect(const Trackable& owner, Listener listener) {
        std::erase_if(connections, [](const Connection& c) { return !c.Open(); });
        connections.push_back({&owner, std::move(listener)});
    }

    /// A listener may connect others or destroy the signal's owner meanwhile.
    void Emit(Args... args) const {
        for (const Connection& connection : std::vector(connections)) {
            if (connection.Open()) connection.listener(args...);
        }
    }

private:
    struct Connection {
        std::optional<Ref<const Trackable>> owner;
        Listener listener;

        bool Open() const { return !owner || *owner; }
    };

    std::vector<Connection> connections;
};
