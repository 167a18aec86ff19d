#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "utility/namespaces.h"

namespace Corvane {

// A settings object's remote twin: applies the document stored under its token.
class IRemoteSerializable {
 public:
  virtual ~IRemoteSerializable() = default;
  virtual std::string TokenName() const { return ""; }
  // Throws, leaving the settings as they were, when the document does not fit.
  virtual void DeserializeJson(const Json& token) = 0;
  virtual std::string SerializeJson() const = 0;

  void SerializeToConsole() const { Log::Info("{}", SerializeJson()); }
};

// ToSettings makes its checks before it copies anything.
template <class TModel, class TSettings>
concept IRemoteModel = requires(TModel model, TSettings& settings) {
  model.FromSettings(settings);
  model.ToSettings(settings);
};

// The model starts from its own defaults, so an absent member does not keep the authored value
// unless the model makes it optional.
template <class TSettings, class TModel>
class RemoteSerializableBase : public IRemoteSerializable {
 public:
  explicit RemoteSerializableBase(std::shared_ptr<TSettings> settings) : _settings(std::move(settings)) {
    static_assert(IRemoteModel<TModel, TSettings>);
  }

  void DeserializeJson(const Json& token) override { FromJson<TModel>(token).ToSettings(*_settings); }

  std::string SerializeJson() const override {
    TModel model;
    model.FromSettings(*_settings);
    return ToJsonText(model);
  }

 protected:
  std::shared_ptr<TSettings> _settings;
};

}  // namespace Corvane
