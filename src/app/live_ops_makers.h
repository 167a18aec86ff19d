#pragma once

#include <memory>
#include <string>

#include "app/composition.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_data.h"
#include "liveops/core/live_ops_icons.h"

namespace Lexora {

// The definitions of the meta events, with their settings, remote twins, views and tutorials.
std::shared_ptr<LiveOps::LiveOpsData> MakePiggyBank(Composition& app);
std::shared_ptr<LiveOps::LiveOpsData> MakeWinStreak(Composition& app);

// A definition on its settings asset, and the remote twin that may overwrite those settings.
template <class Data, class Settings, class Remote>
std::shared_ptr<Data> MakeRemoteLiveOps(Composition& app, const std::string& asset) {
  const auto settings = app.Settings<Settings>(asset);
  app.List<IRemoteSerializable>().push_back(std::make_shared<Remote>(settings));
  return std::make_shared<Data>(settings);
}

// Below its start level a live-op shows this plain icon.
inline LiveOps::LiveOpsIconTemplate LockedIcon(LiveOps::IconLook look) {
  return [look = std::move(look)](Node& parent) { return LiveOps::BuildLockedIcon(parent, look); };
}

}  // namespace Lexora
