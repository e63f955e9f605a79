// The life-cycle states of panels and modules that are built on the generic bases.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

namespace framework {

enum class EnumObjectState { None, Initial, Loading, Ready, Disabled, Closing };

using Params = std::vector<std::any>;

// Subscribers, called in the order in which they were added.
template <typename... Args>
class Event {
 public:
  using Ticket = int;

  Ticket add(std::function<void(Args...)> subscriber) {
    subscribers[++lastTicket] = std::move(subscriber);
    return lastTicket;
  }
  void remove(Ticket ticket) { subscribers.erase(ticket); }

  void operator()(Args... args) const {
    for (const auto& [ticket, subscriber] : Subscribers(subscribers)) subscriber(args...);
  }

 private:
  using Subscribers = std::map<Ticket, std::function<void(Args...)>>;

  Subscribers subscribers;
  Ticket lastTicket = 0;
};

// Sender, new state, old state.
template <typename Sender>
using StateChangedEvent = Event<Sender&, EnumObjectState, EnumObjectState>;

}  // namespace framework
