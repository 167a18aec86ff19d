#pragma once

#include "sdk/local/stand_in.h"
#include "sdk/saved_games.h"

namespace Sdk {

// Keeps each saved game as a file in cloud/ of the data folder. In the mode "fail" the player is signed
// in but every request fails; "signed_out" asks the player to sign in; "cancel" refuses to.
class LocalSavedGames : public StandIn, public ISavedGames {
 public:
  LocalSavedGames() : StandIn("saved_games", {"ok", "fail", "signed_out", "cancel", "silent"}) {}

  void SetDebugLogEnabled(bool enabled) override { Record("SetDebugLogEnabled", Args()("enabled", enabled)); }
  void Activate() override { Record("Activate"); }
  Task<SignInStatus> Authenticate() override;
  Task<SignInStatus> ManuallyAuthenticate() override;
  bool IsAuthenticated() const override { return _signedIn; }

  Task<SavedGameOpening> Open(std::string filename) override;
  Task<SavedGameData> Read(SavedGameMetadata game) override;
  Task<SavedGameRequestStatus> Commit(SavedGameMetadata game, std::string description,
                                      std::string bytes) override;
  void Delete(const SavedGameMetadata& game) override;

 private:
  SignInStatus SignIn(bool agreed);
  SavedGameRequestStatus RequestStatus() const;

  bool _signedIn = false;
};

}  // namespace Sdk
