/*
 * Holds the session, offline-play and push settings with their defaults. Code that changes a value
 * calls BroadcastUpdate afterwards, since writing a field notifies nobody by itself.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

struct SystemSettingsValues {
  // Seconds without focus after which a new session starts.
  float SessionInterval = 600;
  bool PlayOfflineNoAds = true;
  bool PlayOfflineForPayers = true;
  bool IsPushServiceEnabled = false;

  void Bind(JsonFields& field) {
    field("SessionInterval", SessionInterval);
    field("PlayOfflineNoAds", PlayOfflineNoAds);
    field("PlayOfflineForPayers", PlayOfflineForPayers);
    field("IsPushServiceEnabled", IsPushServiceEnabled);
  }
};

struct SystemSettings : SystemSettingsValues {
  Subject<SystemSettings*> OnDataChanged;

  // Observers get a pointer to this live object, not a copy of the values.
  void BroadcastUpdate() { OnDataChanged.OnNext(this); }
};

}  // namespace Corvane
