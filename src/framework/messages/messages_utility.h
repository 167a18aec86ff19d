#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "utility/namespaces.h"

// The framework's own bus. It has no messages yet; the game's travel on Lexora::MessagesUtility.
namespace Corvane {

enum class CrvMessageType : int {};

class IMessageData {
 public:
  virtual ~IMessageData() = default;
};

// Its address is its identity, and it is called only while its owner keeps it.
class MessageCallback {
 public:
  // Takes payloads that are a T and skips all others.
  template <std::derived_from<IMessageData> T>
  static std::shared_ptr<MessageCallback> For(std::function<void(const T&)> callback) {
    const auto result = std::make_shared<MessageCallback>();
    result->_call = [callback = std::move(callback)](const IMessageData& data) {
      if (const T* payload = dynamic_cast<const T*>(&data)) callback(*payload);
    };
    return result;
  }

  void operator()(const IMessageData& data) const { _call(data); }

 private:
  std::function<void(const IMessageData&)> _call;
};

namespace MessagesUtility {

void Subscribe(CrvMessageType messageType, const std::shared_ptr<MessageCallback>& callback);
// Removes one of its subscriptions.
void Unsubscribe(CrvMessageType messageType, const std::shared_ptr<MessageCallback>& callback);
// Changes made by a callback count from the next call. What a callback throws ends this one.
void Invoke(CrvMessageType messageType, const IMessageData& messageData);

}  // namespace MessagesUtility
}  // namespace Corvane
