/*
 * Checks that callbacks on one message type are picked by payload type, and that the list of
 * callbacks changes only between messages.
 */
#include <gtest/gtest.h>

#include "framework/messages/messages_utility.h"

namespace Corvane {
namespace {

struct Ping : IMessageData {};
struct Pong : IMessageData {};

TEST(FrameworkMessagesTest, CallbacksFilterByPayloadAndChangesCountFromTheNextMessage) {
  const CrvMessageType type{1};
  std::string seen;
  const auto pong = MessageCallback::For<Pong>([&](auto&) { seen += "pong "; });
  const auto any = MessageCallback::For<IMessageData>([&](auto&) { seen += "any "; });
  const auto ping = MessageCallback::For<Ping>([&](auto&) { MessagesUtility::Unsubscribe(type, any); });
  for (const auto& callback : {ping, pong, any, any}) MessagesUtility::Subscribe(type, callback);
  // ping runs first and removes one of the two any entries, yet both still hear this message; Pong
  // then reaches one.
  MessagesUtility::Invoke(type, Ping());
  MessagesUtility::Invoke(type, Pong());
  EXPECT_EQ(seen, "any any pong any ");
}

}  // namespace
}  // namespace Corvane
