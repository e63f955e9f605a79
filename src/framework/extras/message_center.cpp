/*
 * Keeps a list of listeners for each message name and calls them in the order in which they were
 * added. `Send` and both forms of `SendMessage` end in `DoMessageDispatcher`, which runs the
 * listeners before it returns.
 */
#include "framework/extras/message_center.h"

#include <algorithm>

namespace framework {

Message::Message(std::string name, std::any sender, std::any content, const std::vector<Values>& _dicParams)
    : Name(std::move(name)), Sender(std::move(sender)), Content(std::move(content)) {
  for (const Values& values : _dicParams) {
    for (const auto& [key, value] : values) Add(key, value);
  }
}

std::any Message::operator[](const std::string& key) const {
  const auto found = dicDatas.find(key);
  return found == dicDatas.end() ? std::any() : found->second;
}

void Message::Send() const { MessageCenter::mInstance().DoMessageDispatcher(*this); }

void MessageCenter::AddListener(const std::string& messageName, const MessageEvent& messageEvent) {
  auto& listeners = dicMessageEvents[messageName];
  // Compares the shared pointers, not the functions: two pointers made separately from the same
  // lambda count as two listeners.
  if (std::ranges::find(listeners, messageEvent) == listeners.end()) listeners.push_back(messageEvent);
}

void MessageCenter::RemoveListener(const std::string& messageName, const MessageEvent& messageEvent) {
  // For an unknown name this makes an empty list, which the check below erases again.
  auto& listeners = dicMessageEvents[messageName];
  std::erase(listeners, messageEvent);
  if (listeners.empty()) dicMessageEvents.erase(messageName);
}

void MessageCenter::SendMessage(std::string name, std::any sender, std::any content,
                                const std::vector<Message::Values>& _dicParams) const {
  DoMessageDispatcher(Message(std::move(name), std::move(sender), std::move(content), _dicParams));
}

void MessageCenter::DoMessageDispatcher(const Message& message) const {
  // Looked up anew each time: a listener may add and remove listeners.
  for (std::size_t i = 0;; ++i) {
    const auto found = dicMessageEvents.find(message.Name);
    if (found == dicMessageEvents.end() || i >= found->second.size()) return;
    // The copied pointer keeps the function alive while it runs, even if it removes itself. Null
    // pointers and empty functions are passed over.
    if (const MessageEvent listener = found->second[i]; listener && *listener) (*listener)(message);
  }
}

}  // namespace framework
