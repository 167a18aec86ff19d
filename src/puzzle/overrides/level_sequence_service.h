/*
 * Keeps the settings, the level table and the record of written texts together, so that
 * initialization can fill the record once and a locale change can write it again.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "puzzle/overrides/level_sequence_settings.h"

namespace Lexora {

class ICustomLocalizationService;
class LevelsTable;

// Puts the content and the words of the active chunks into the level table, in memory.
class LevelSequenceService : public Initializable, public ILevelSequenceService {
 public:
  INJECT_CONSTRUCT
  void Construct(std::shared_ptr<LevelSequenceSettings> settings, std::shared_ptr<LevelsTable> levelsTable,
                 Ref<IProgressService> progressService, Ref<ICustomLocalizationService> localizationService);

  // Valid only after Construct, since it dereferences the injected pointer.
  const LevelSequenceSettings& Settings() const override { return *_settings; }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  // Dropping the record leaves the levels and strings already written as they are.
  void OnRelease() override { _appliedLocalizations.clear(); }

 private:
  void Apply(const LevelSequenceSettings::ActiveChunk& source, const SequenceLevelData& data);
  void ApplyLocalizations() const;
  void OnStringsChanged();

  std::shared_ptr<LevelSequenceSettings> _settings;
  std::shared_ptr<LevelsTable> _levelsTable;
  Ref<IProgressService> _progressService;
  Ref<ICustomLocalizationService> _localizationService;
  // By the name of the string table.
  std::vector<std::pair<std::string, LocalizationLevelData>> _appliedLocalizations;
  // The locale last seen, which tells a change of language from a changed entry.
  std::string _localeCode;
};

}  // namespace Lexora
