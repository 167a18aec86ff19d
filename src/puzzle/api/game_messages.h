#pragma once

#include <concepts>
#include <map>
#include <utility>

#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Lexora {

enum class MessageType { StartLevel, EndLevel, UpdateShopNotifications };

struct IMessageData {};

struct StartLevelMessageData : IMessageData {
  explicit StartLevelMessageData(int levelIndex) : LevelIndex(levelIndex) {}
  int LevelIndex;
};

// Only a won level ends with this message.
struct EndLevelMessageData : IMessageData {
  explicit EndLevelMessageData(int levelIndex = 0) : LevelIndex(levelIndex) {}
  int LevelIndex;
};

struct UpdateNotificationsMessageData : IMessageData {};

// Announces game-wide moments to features that do not know each other.
namespace MessagesUtility {

// Holds nothing but live subscriptions, so no state passes from one run to the next.
template <std::derived_from<IMessageData> T>
Subject<T>& Callbacks(MessageType type) {
  static std::map<MessageType, Subject<T>> callbacks;
  return callbacks[type];
}

// Subscribe<EndLevelMessageData>(MessageType::EndLevel, ...). Dispose the result to unsubscribe.
template <class T, class Callback>
Subscription Subscribe(MessageType type, Callback callback) {
  return Callbacks<T>(type).Subscribe(std::move(callback));
}

template <class T>
void Invoke(MessageType type, T data) {
  Callbacks<T>(type).OnNext(std::move(data));
}

}  // namespace MessagesUtility
}  // namespace Lexora
