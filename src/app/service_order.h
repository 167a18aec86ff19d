#pragma once

namespace Lexora {

// The project's services, in the order they are initialised, ticked and released. Those before
// `FirstConcurrent` start one after another; the rest start together, in this order.
enum class ServiceSlot {
  // The loading screen opens on the first frame, so nothing up to Localization may wait.
  UI,
  SceneContexts,
  SceneManagement,
  Progress,
  VisualTheme,
  Audio,
  Haptic,
  // System listens for the remote settings; everything tunable comes after Serialization.
  System,
  Localization,
  Network,
  RemoteConfig,
  Serialization,
  Consent,
  // A restore replaces the progress, so it comes before whatever caches or migrates it.
  CloudSave,
  LanguageChoice,
  PlayerPatch,
  Wallet,
  GameGeneric,
  LevelSequence,
  LevelPatch,
  // After GameGeneric, since both touch the stored version, and after Consent.
  Attribution,
  Analytics,
  Social,
  Ads,
  Purchases,
  Shop,
  Offers,
  // Reads its records, remote settings, the wallet and the migrated save once, when it makes the live-ops.
  LiveOps,

  FirstConcurrent,
  Animation = FirstConcurrent,
  Generic,
  CustomCursor,
  Notifications,
  RateMe,
  LibraryBridge,
};

// The level scene's core systems, in the order they are initialised, ticked and released.
enum class CoreSlot {
  Input,
  Raycast,
  UI,
  LevelExecution,
  WordGrid,
  Drag,
  Hint,
  Coin,
  LevelIntro,
  Ads,
  LevelAnalytics,
  // Answers a fixed Order, and so is initialised before all the others.
  Tutorial,
};

}  // namespace Lexora
