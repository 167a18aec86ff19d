#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "utility/namespaces.h"

namespace Lexora {

// A star of light that bursts out once from where it is put; its owner removes it afterwards.
class HitFlash : public Component {
 public:
  void Play();
};

// A crackle of sparks over an icon, now and then, so that owned pre-boosts catch the eye.
class Electrify : public Component {
 public:
  Task<> PlayAsync(CancellationToken token);
};

// Both draw the art "effects/<name>".
Template<HitFlash> HitFlashTemplate();
Ref<Electrify> AddElectrify(Node& icon);

}  // namespace Lexora
