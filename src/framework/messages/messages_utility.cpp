/*
 * Keeps a list of weak callback entries for each message type, so subscribing does not keep a
 * callback alive. Expired entries are swept out each time a list is fetched. Invoke walks a copy,
 * which lets callbacks subscribe or unsubscribe while it runs.
 */
#include "framework/messages/messages_utility.h"

#include <map>
#include <vector>

#include "utility/collections/list_extensions.h"
#include "utility/pooling/pooled_scope.h"

namespace Corvane::MessagesUtility {
namespace {

using Entry = std::weak_ptr<MessageCallback>;

std::vector<Entry>& LibraryCallbacks(CrvMessageType messageType) {
  static std::map<CrvMessageType, std::vector<Entry>> callbacks;
  std::vector<Entry>& list = callbacks[messageType];
  std::erase_if(list, std::mem_fn(&Entry::expired));
  return list;
}

}  // namespace

void Subscribe(CrvMessageType messageType, const std::shared_ptr<MessageCallback>& callback) {
  LibraryCallbacks(messageType).push_back(callback);
}

void Unsubscribe(CrvMessageType messageType, const std::shared_ptr<MessageCallback>& callback) {
  ListExtensions::FindAndRemove(LibraryCallbacks(messageType),
                                [&](const Entry& entry) { return entry.lock() == callback; });
}

void Invoke(CrvMessageType messageType, const IMessageData& messageData) {
  const auto copy = ListScope<Entry>::CreateFromEnumerable(LibraryCallbacks(messageType));
  for (const Entry& entry : *copy) {
    // The lock holds the callback for the length of its call. One whose owner dropped it earlier
    // in this walk is skipped.
    if (const auto callback = entry.lock()) (*callback)(messageData);
  }
}

}  // namespace Corvane::MessagesUtility
