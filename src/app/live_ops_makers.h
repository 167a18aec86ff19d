#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/composition.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_data.h"
#include "liveops/core/live_ops_icons.h"

namespace Lexora {

// The definitions of the meta events, with their settings, remote twins, views and tutorials.
std::shared_ptr<LiveOps::LiveOpsData> MakePiggyBank(Composition& app);
std::shared_ptr<LiveOps::LiveOpsData> MakeWinStreak(Composition& app);

// A definition on its settings asset, and the remote twin that may overwrite those settings, whose
// token must be the live-op's name.
template <class Data, class Settings, class Remote>
std::shared_ptr<Data> MakeRemoteLiveOps(Composition& app, const std::string& asset) {
  const auto settings = app.Settings<Settings>(asset);
  auto remote = std::make_shared<Remote>(settings);
  auto data = std::make_shared<Data>(settings);
  if (remote->TokenName() != data->Name())
    throw std::logic_error("The live-op " + data->Name() + " reads the remote token " + remote->TokenName());
  app.List<IRemoteSerializable>().push_back(std::move(remote));
  return data;
}

// Below its start level a live-op shows this plain icon.
inline LiveOps::LiveOpsIconTemplate LockedIcon(LiveOps::IconLook look) {
  return [look = std::move(look)](Node& parent) { return LiveOps::BuildLockedIcon(parent, look); };
}

}  // namespace Lexora
