/*
 * Passes a message straight to the platform's toast, keeping no state.
 */
#pragma once

#include "sdk/toast.h"

namespace Corvane::MobileToast {

inline void Show(const std::string& message, bool isLong) { Sdk::IToast::Get().Show(message, isLong); }

}  // namespace Corvane::MobileToast
