#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"

namespace Sdk {

enum class SignInStatus { Success, InternalError, Canceled };
ENUM_NAMES(SignInStatus, Success, InternalError, Canceled)

enum class SavedGameRequestStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError
};
ENUM_NAMES(SavedGameRequestStatus, Success, TimeoutError, InternalError, AuthenticationError, BadInputError)

struct SavedGameMetadata {
  std::string filename;
  bool isOpen = false;
};

struct SavedGameOpening {
  SavedGameRequestStatus status;
  std::optional<SavedGameMetadata> metadata;

  bool Succeeded() const { return status == SavedGameRequestStatus::Success && metadata; }
};

struct SavedGameData {
  SavedGameRequestStatus status;
  // None while the game has never been written; empty when it holds no bytes.
  std::optional<std::string> bytes;
};

// The platform's game services: sign-in and saved games. Any task may never end.
class ISavedGames : public virtual Engine::Object {
 public:
  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual void Activate() = 0;
  virtual Engine::Task<SignInStatus> Authenticate() = 0;
  // Shows the platform's sign-in to the player.
  virtual Engine::Task<SignInStatus> ManuallyAuthenticate() = 0;
  virtual bool IsAuthenticated() const = 0;

  // Creates a missing game; of conflicting versions the most recently saved wins.
  virtual Engine::Task<SavedGameOpening> Open(std::string filename) = 0;
  virtual Engine::Task<SavedGameData> Read(SavedGameMetadata game) = 0;
  virtual Engine::Task<SavedGameRequestStatus> Commit(SavedGameMetadata game, std::string description,
                                                      std::string bytes) = 0;
  virtual void Delete(const SavedGameMetadata& game) = 0;
};

}  // namespace Sdk
