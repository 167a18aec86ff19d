/*
 * Keeps the latest text of a localized entry and passes each update to an optional callback.
 */
#include "platform_services/api/localized_strings.h"

namespace Corvane {

LocalizationStringModel::LocalizationStringModel(std::string tableName, std::string entryName,
                                                 std::function<void(const std::string&)> callback) {
  _subscription = LocalizedString{std::move(tableName), std::move(entryName)}.Subscribe(
      [this, callback = std::move(callback)](const std::string& text) {
        // Stored before the callback runs, so a callback that reads the model finds the new text.
        _text = text;
        if (callback) callback(text);
      });
}

}  // namespace Corvane
