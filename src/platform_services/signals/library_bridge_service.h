/*
 * Passes the level number of every EndLevel message on to the rate-me service once initialization
 * has subscribed.
 */
#pragma once

#include "platform_services/api/i_rate_me_service.h"
#include "puzzle/api/game_messages.h"

namespace Lexora {

class ILibraryBridgeService : public virtual IService {};

// Tells the framework's rate-me service, which knows no levels, about each win.
class LibraryBridgeService : public Initializable, public ILibraryBridgeService {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IRateMeService> rateMeService) { _rateMeService = std::move(rateMeService); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override {
    // The handler captures this, so the subscription goes into _disposables to end with the
    // service.
    _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
        MessageType::EndLevel, [this](const EndLevelMessageData& data) {
          // Level index 0 is passed on as level 1. The task is not awaited, so the message handler
          // returns at once.
          _rateMeService->RateOnLevel(data.LevelIndex + 1).Forget();
        });
    return {};
  }

 private:
  Ref<IRateMeService> _rateMeService;
};

}  // namespace Lexora
