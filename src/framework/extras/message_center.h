// Named messages, delivered at once to every listener of that name.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace framework {

class Message {
 public:
  using Values = std::map<std::string, std::any>;

  // A later extra value replaces an earlier one with the same key.
  Message(std::string name, std::any sender, std::any content = {},
          const std::vector<Values>& _dicParams = {});

  std::string Name;
  std::any Sender, Content;

  std::any operator[](const std::string& key) const;  // empty when there is none
  void Add(const std::string& key, std::any value) { dicDatas[key] = std::move(value); }
  void Remove(const std::string& key) { dicDatas.erase(key); }
  auto begin() const { return dicDatas.begin(); }
  auto end() const { return dicDatas.end(); }

  void Send() const;

 private:
  Values dicDatas;
};

// Shared, so that a listener can be recognised again.
using MessageEvent = std::shared_ptr<std::function<void(const Message&)>>;

class MessageCenter : public Singleton<MessageCenter> {
 public:
  void AddListener(const std::string& messageName, const MessageEvent& messageEvent);  // once for a name
  void RemoveListener(const std::string& messageName, const MessageEvent& messageEvent);
  void RemoveAllListener() { dicMessageEvents.clear(); }

  void SendMessage(const Message& message) const { DoMessageDispatcher(message); }
  void SendMessage(std::string name, std::any sender, std::any content = {},
                   const std::vector<Message::Values>& _dicParams = {}) const;
  void DoMessageDispatcher(const Message& message) const;

 private:
  std::map<std::string, std::vector<MessageEvent>> dicMessageEvents;
};

}  // namespace framework
