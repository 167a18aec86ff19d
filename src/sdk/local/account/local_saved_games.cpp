#include "sdk/local/account/local_saved_games.h"

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {
namespace {

using Status = SavedGameRequestStatus;

std::string PathOf(const SavedGameMetadata& game) { return Application::DataPath("cloud/" + game.filename); }

}  // namespace

SignInStatus LocalSavedGames::SignIn(bool agreed) {
  _signedIn = agreed;
  return agreed ? SignInStatus::Success : SignInStatus::Canceled;
}

Task<SignInStatus> LocalSavedGames::Authenticate() {
  Record("Authenticate");
  return Answer([this] { return SignIn(Mode() != "signed_out" && Mode() != "cancel"); });
}

Task<SignInStatus> LocalSavedGames::ManuallyAuthenticate() {
  Record("ManuallyAuthenticate");
  if (!co_await Answer([this] { return Mode() != "cancel"; })) co_return SignIn(false);
  co_return SignIn(
      co_await AskAsync("Sign in", "Sign in to keep your progress in the cloud.", "Sign in", "Not now"));
}

Status LocalSavedGames::RequestStatus() const {
  if (!_signedIn) return Status::AuthenticationError;
  if (!Application::IsOnline()) return Status::TimeoutError;
  return Mode() == "fail" || Device::Get().dataDir.empty() ? Status::InternalError : Status::Success;
}

Task<SavedGameOpening> LocalSavedGames::Open(std::string filename) {
  Record("Open", Args()("filename", filename));
  return Answer([this, filename] {
    SavedGameOpening opening{RequestStatus()};
    if (opening.status == Status::Success) opening.metadata = {filename, true};
    return opening;
  });
}

Task<SavedGameData> LocalSavedGames::Read(SavedGameMetadata game) {
  Record("Read", Args()("filename", game.filename));
  return Answer([this, path = PathOf(game)]() -> SavedGameData {
    const Status status = RequestStatus();
    if (status != Status::Success || !Files::Exists(path)) return {status};
    // Something in the file's place that is not a file, or one that cannot be read.
    std::optional<std::string> bytes = Files::Read(path);
    return {bytes ? Status::Success : Status::InternalError, std::move(bytes)};
  });
}

Task<Status> LocalSavedGames::Commit(SavedGameMetadata game, std::string description, std::string bytes) {
  Record("Commit",
         Args()("filename", game.filename)("description", description)("length", std::ssize(bytes)));
  const Status status = co_await Answer([this] { return RequestStatus(); });
  // Replacing a file takes longer than a whole frame's work, and every swap saves.
  if (status == Status::Success)
    co_await RunOnThreadPool([path = PathOf(game), bytes] { Files::Write(path, bytes); });
  co_return status;
}

void LocalSavedGames::Delete(const SavedGameMetadata& game) {
  Record("Delete", Args()("filename", game.filename));
  Files::Remove(PathOf(game));
}

}  // namespace Sdk
