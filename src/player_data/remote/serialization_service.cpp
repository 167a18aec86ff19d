/*
 * Applies the fetched remote configuration to the registered settings objects and gives their
 * current state back as text. Construct indexes the objects by token; OnInitializeAsync then walks
 * them, looks up a document under each token and lets the object read it. A document that is
 * missing, too large or broken does not keep the other tokens from being applied.
 */
#include "player_data/remote/serialization_service.h"

#include "framework/progress/progress_keys.h"
#include "framework/settings/remote_serializable.h"
#include "player_data/api/i_firebase_service.h"
#include "player_data/remote/remote_configuration.h"

namespace Corvane {
namespace {

// Several times the largest settings that the game is shipped with.
constexpr size_t MostTokenBytes = 64 * 1024;

}  // namespace

void SerializationService::Construct(Ref<IFirebaseService> firebaseService,
                                     Ref<IProgressService> progressService) {
  _firebaseService = firebaseService;
  _progressService = progressService;
  // Cleared first so that a repeated Construct does not take its own earlier entries for
  // duplicates.
  _serializableDictionary.clear();
  for (const auto& twin : _serializables) {
    if (!_serializableDictionary.emplace(twin->TokenName(), twin).second) {
      throw std::logic_error("Two remote settings share the token " + twin->TokenName());
    }
  }
}

Task<> SerializationService::OnInitializeAsync(CancellationToken) {
  const IRemoteConfiguration* config = _firebaseService->RemoteConfiguration();
  // Null means that loading has not finished; a failed load gives an empty configuration, which
  // passes here. As this is no coroutine, the exception leaves the call itself and not the
  // returned task.
  if (!config) throw std::logic_error("The remote configuration must be fetched before it is applied");
  SetRemoteConfigName(*_progressService, config->GetString(ConfigNameKey, "default"));

  for (const auto& twin : _serializables) {
    const std::string document = config->GetString(twin->TokenName(), "");
    if (document.empty()) continue;
    // Checked before parsing, so an oversized document costs no parse.
    if (document.size() > MostTokenBytes) {
      Log::Error("[RemoteConfig] {} is ignored: {} bytes is more than any settings need", twin->TokenName(),
                 document.size());
      continue;
    }
    try {
      twin->DeserializeJson(JsonDocument::Parse(document).Root());
    } catch (const std::exception& error) {
      Log::Error("[RemoteConfig] {} is ignored: {}", twin->TokenName(), error.what());
    }
  }
  return {};
}

std::vector<std::string> SerializationService::TokenNames() const {
  std::vector<std::string> names;
  for (const auto& twin : _serializables) names.push_back(twin->TokenName());
  return names;
}

std::string SerializationService::GetSerializedConfig(const std::string& configName) const {
  return _serializableDictionary.at(configName)->SerializeJson();
}

}  // namespace Corvane
