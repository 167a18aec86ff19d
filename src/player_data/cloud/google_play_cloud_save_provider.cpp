/*
 * Keeps one progress snapshot as JSON in the platform's saved games and signs the player in for
 * it. InitializeAsync tries a silent sign-in, then a manual one if that is allowed; afterwards
 * IsAvailable gates loading, saving and deleting. Each of these opens the saved game first and
 * uses the metadata of that opening for its request. Load hands the bytes to Parse, and when Parse
 * refuses them, KeepAside has to store them under another name before Load reports that there is
 * no copy.
 */
#include "player_data/cloud/google_play_cloud_save_provider.h"

#include <fmt/ranges.h>

#include "engine/async/waits.h"
#include "engine/core/clock.h"
#include "engine/core/game_time.h"
#include "player_data/api/progress_snapshot.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

using Result = CloudSaveOperationResult;
using Status = Sdk::SavedGameRequestStatus;

// When both attempts go unanswered, InitializeAsync takes about 45 seconds (15 + 30).
constexpr float SilentSignInSeconds = 15, ManualSignInSeconds = 30;
constexpr auto Unavailable = "The cloud save is unavailable.";
// A player's progress is a few kilobytes; a larger copy is still read field by field, up to this.
constexpr size_t MostSnapshotBytes = 1024 * 1024;
// Copies that cannot be read, kept beside the saved game. Past these, an unreadable one stays in place.
constexpr int MostKeptAside = 9;

// Cuts the text by position: characters 0 to 9 are the date, 10 is the separator, 11 to 18 are the
// time. A FormatIso of another layout would garble the description.
std::string Description() {
  const std::string now = FormatIso(Clock::UtcNow());
  return fmt::format("Updated at {} {}Z", now.substr(0, 10), now.substr(11, 8));
}

}  // namespace

// Asks the platform on each call, so a sign-in that is lost or arrives late counts without another
// InitializeAsync. _signInStatus plays no part in the answer.
bool GooglePlayCloudSaveProvider::IsAvailable() const {
  const bool authenticated = _platform->IsAuthenticated();
  if (_enabled && authenticated) return true;
  Log::Info("[CloudSave] IsAvailable=false. Enabled={}, Authenticated={}", BoolText(_enabled),
            BoolText(authenticated));
  return false;
}

Task<> GooglePlayCloudSaveProvider::InitializeAsync(CancellationToken token, bool allowManualLogin) {
  if (!_enabled) co_return Log::Info("[CloudSave] Initialization skipped: disabled.");
  _platform->SetDebugLogEnabled(true);
  Log::Info("[CloudSave] Activating the cloud save...");
  _platform->Activate();

  Log::Info("[CloudSave] Calling Authenticate...");
  const Task<Sdk::SignInStatus> silent = _platform->Authenticate();
  Log::Info("[CloudSave] Authenticate called, waiting for callback...");
  co_await AwaitSignIn(silent, "Authenticate", SilentSignInSeconds, token);
  Log::Info("[CloudSave] Auto authentication result: {}", NameOf(_signInStatus));
  if (_signInStatus == Sdk::SignInStatus::Success || !allowManualLogin) co_return;

  Log::Info("[CloudSave] Trying ManuallyAuthenticate...");
  co_await AwaitSignIn(_platform->ManuallyAuthenticate(), "ManuallyAuthenticate", ManualSignInSeconds, token);
  Log::Info("[CloudSave] Manual authentication result: {}", NameOf(_signInStatus));
}

Task<> GooglePlayCloudSaveProvider::AwaitSignIn(Task<Sdk::SignInStatus> attempt, const char* name,
                                                float timeoutSeconds, CancellationToken token) {
  const double deadline = Time::RealNow() + timeoutSeconds;
  co_await WaitUntil(
      [=] { return attempt.IsDone() || token.IsCancellationRequested() || Time::RealNow() >= deadline; });
  // Tested before the timeout is assumed, so an answer that arrives together with the deadline or
  // a cancellation still counts.
  if (attempt.IsDone()) {
    _signInStatus = attempt.Result();
    Log::Info("[CloudSave] {} callback: {}", name, NameOf(_signInStatus));
  } else {
    // An attempt without an answer must set the status too, because InitializeAsync decides by it
    // whether to go on to the manual sign-in.
    _signInStatus = Sdk::SignInStatus::Canceled;
    Log::Warning("[CloudSave] {} timed out ({:g}s).", name, timeoutSeconds);
  }
}

// Hands the opening back unjudged: callers must test Succeeded() before they dereference the
// metadata. `purpose` only names the operation in the log.
Task<Sdk::SavedGameOpening> GooglePlayCloudSaveProvider::Open(const char* purpose) {
  Log::Info("[CloudSave] {} started. Filename='{}'", purpose, SavedGameFilename);
  const Sdk::SavedGameOpening opening = co_await _platform->Open(SavedGameFilename);
  Log::Info("[CloudSave] Open result: {}, MetadataIsOpen={}", NameOf(opening.status),
            opening.metadata ? BoolText(opening.metadata->isOpen) : "");
  co_return opening;
}

Task<CloudSaveLoadResult> GooglePlayCloudSaveProvider::Load() {
  if (!IsAvailable()) co_return CloudSaveLoadResult::Completed();
  const Sdk::SavedGameOpening opening = co_await Open("Load");
  if (!opening.Succeeded())
    co_return CloudSaveLoadResult::Failed("Failed to open saved game: " + NameOf(opening.status));

  const Sdk::SavedGameData data = co_await _platform->Read(*opening.metadata);
  Log::Info("[CloudSave] Read result: {}, DataLength={}", NameOf(data.status),
            data.bytes ? data.bytes->size() : 0);
  // The game is there but its data cannot be read: refused as unreadable data is, and so kept.
  if (data.status != Status::Success)
    throw std::runtime_error("Failed to read saved game: " + NameOf(data.status));
  // Absent bytes mean that no copy exists, while bytes that are present but empty go on to Parse,
  // which refuses them.
  if (!data.bytes) {
    Log::Info("[CloudSave] Empty data — no remote snapshot.");
    co_return CloudSaveLoadResult::Completed();
  }

  // The handler below only notes the reason, since a coroutine cannot co_await inside a catch
  // block; KeepAside is awaited after it.
  std::string refusal;
  try {
    auto snapshot = Parse(*data.bytes);
    Log::Info("[CloudSave] Snapshot deserialized. SchemaVersion={}, UpdatedAt={}", snapshot->SchemaVersion,
              snapshot->UpdatedAtUnixMs);
    if (!snapshot->Unreadable.empty()) {
      Log::Error("[CloudSave] The saved game's {} cannot be read and is left out",
                 fmt::join(snapshot->Unreadable, ", "));
    }
    co_return CloudSaveLoadResult::Completed(std::move(snapshot));
  } catch (const std::exception& error) {
    refusal = error.what();
  }
  // Kept under another name, as a damaged preferences file is, so that the next save may write a good
  // one. Until then, or when it cannot be kept, nothing replaces it.
  Log::Error("[CloudSave] {}", refusal);
  // The two results tell the caller different things: Failed means that an unreadable copy still
  // stands under the main name, Completed without a snapshot that a save may now overwrite it.
  if (!co_await KeepAside(std::move(*data.bytes))) co_return CloudSaveLoadResult::Failed(refusal);
  co_return CloudSaveLoadResult::Completed();
}

SnapshotPtr GooglePlayCloudSaveProvider::Parse(const std::string& bytes) {
  // A save always writes a whole snapshot, so a game that holds nothing has lost it.
  if (bytes.empty()) throw std::runtime_error("The saved game is refused: it holds no bytes");
  // Checked before parsing, so an oversized text is never built into a JSON tree. Exactly 1048576
  // bytes still pass; one more is refused.
  if (bytes.size() > MostSnapshotBytes) {
    throw std::runtime_error(
        fmt::format("The saved game is refused: {} bytes is more than any progress", bytes.size()));
  }
  return std::make_shared<ProgressSnapshot>(FromJsonText<ProgressSnapshot>(bytes));
}

// Looks for the first name that is free or already holds the same bytes. A failed open or read
// ends the search with false instead of moving on to the next name. Empty bytes count as kept,
// because there is nothing to lose.
Task<bool> GooglePlayCloudSaveProvider::KeepAside(std::string bytes) {
  if (bytes.empty()) co_return true;
  for (int n = 1; n <= MostKeptAside; ++n) {
    const std::string name =
        fmt::format("{}.unreadable{}", SavedGameFilename, n > 1 ? std::to_string(n) : std::string());
    const Sdk::SavedGameOpening opening = co_await _platform->Open(name);
    if (!opening.Succeeded()) co_return false;
    const Sdk::SavedGameData held = co_await _platform->Read(*opening.metadata);
    if (held.status != Status::Success) co_return false;
    // Kept by a start that ended before the next save.
    if (held.bytes == bytes) co_return true;
    // Another unreadable copy occupies this name and must not be overwritten. With the first two
    // names taken by other bytes, the third pass writes to the one ending in "unreadable3".
    if (held.bytes && !held.bytes->empty()) continue;
    // Moving the bytes inside the loop is sound only because both outcomes of this commit return,
    // so no later pass compares or writes them.
    if (co_await _platform->Commit(*opening.metadata, Description(), std::move(bytes)) != Status::Success)
      co_return false;
    Log::Info("[CloudSave] The unreadable saved game was kept as '{}'", name);
    co_return true;
  }
  // All nine names hold other copies, so Load fails and the unreadable game stays where it is.
  co_return false;
}

Task<Result> GooglePlayCloudSaveProvider::Save(SnapshotPtr snapshot) {
  if (!IsAvailable()) co_return Result::Ignored(Unavailable);
  const Sdk::SavedGameOpening opening = co_await Open("Save");
  if (!opening.Succeeded())
    co_return Result::Failed("Failed to open saved game for writing: " + NameOf(opening.status));

  // A null snapshot is written as a default one. The game therefore gets JSON text in either case,
  // which lets Parse treat zero bytes as a loss.
  std::string bytes = snapshot ? ToJsonText(*snapshot) : ToJsonText(ProgressSnapshot());
  Log::Info("[CloudSave] Serialized snapshot, DataLength={} bytes", bytes.size());
  const Status status = co_await _platform->Commit(*opening.metadata, Description(), std::move(bytes));
  Log::Info("[CloudSave] Commit result: {}", NameOf(status));
  co_return status == Status::Success ? Result::Completed("Cloud save completed.")
                                      : Result::Failed("Failed to commit saved game: " + NameOf(status));
}

// Opens the game first because the platform's Delete takes the metadata of an opening. Copies set
// aside by KeepAside have names of their own and stay.
Task<Result> GooglePlayCloudSaveProvider::Delete() {
  if (!IsAvailable()) co_return Result::Ignored(Unavailable);
  const Sdk::SavedGameOpening opening = co_await Open("Delete");
  if (!opening.Succeeded())
    co_return Result::Failed("Failed to open saved game for deletion: " + NameOf(opening.status));

  _platform->Delete(*opening.metadata);
  Log::Info("[CloudSave] Delete completed.");
  co_return Result::Completed("Cloud save deleted.");
}

}  // namespace Corvane
