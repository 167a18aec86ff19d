#pragma once

#include "engine/core/object.h"
#include "utility/namespaces.h"

namespace Lexora {

// The points the engagement signals have gathered so far.
class ICustomSignalsModule : public virtual Object {
 public:
  // Zero when there is no such sink.
  virtual int FirstBatchedValue() const = 0;
  virtual int FirstLayeredValue() const = 0;
};

}  // namespace Lexora
