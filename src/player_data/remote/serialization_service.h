#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/initializable.h"

namespace Corvane {

class IFirebaseService;
class IProgressService;
class IRemoteSerializable;

class ISerializationService : public virtual IService {
 public:
  virtual std::vector<std::string> TokenNames() const = 0;
  // The current settings behind a token, as its document. Throws for an unknown token.
  virtual std::string GetSerializedConfig(const std::string& configName) const = 0;
};

// Applies the remote configuration to the settings, once, token by token.
class SerializationService : public Initializable, public ISerializationService {
 public:
  static constexpr auto ConfigNameKey = "ConfigName";

  explicit SerializationService(std::vector<std::shared_ptr<IRemoteSerializable>> serializables)
      : _serializables(std::move(serializables)) {}

  INJECT_CONSTRUCT
  // Throws when two twins share a token.
  void Construct(Ref<IFirebaseService> firebaseService, Ref<IProgressService> progressService);

  std::vector<std::string> TokenNames() const override;
  std::string GetSerializedConfig(const std::string& configName) const override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override { _serializableDictionary.clear(); }

 private:
  std::vector<std::shared_ptr<IRemoteSerializable>> _serializables;
  std::map<std::string, std::shared_ptr<IRemoteSerializable>> _serializableDictionary;
  Ref<IFirebaseService> _firebaseService;
  Ref<IProgressService> _progressService;
};

}  // namespace Corvane
