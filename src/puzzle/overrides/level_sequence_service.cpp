/*
 * Replaces the content of numbered levels with that of the active chunks and writes their words
 * into the string tables. Initialization compares content hashes, applies each level while
 * recording its texts, and then writes the recorded texts in one pass. The record outlives
 * start-up, because the same pass runs again when the selected locale changes.
 */
#include "puzzle/overrides/level_sequence_service.h"

#include <algorithm>

#include "engine/assets/string_tables.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "puzzle/api/levels_table.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

void ApplyLanguage(const std::string& table, const LocalizationLevelData& localization, size_t column) {
  StringTables& strings = StringTables::Get();
  const std::string& language = localization.Locales[column];
  const auto locale = std::ranges::find(strings.Locales(), language, [](const Locale& available) {
    // An available code is cut at its first hyphen, so a listed "pt" finds "pt-BR"; the first
    // match wins.
    return available.code.substr(0, available.code.find('-'));
  });
  if (locale == strings.Locales().end()) return;
  if (!strings.HasTable(table)) {
    return Log::Warning("[LevelSequence] StringTable not found: {} for {}", table, language);
  }
  for (const SequenceWordData& word : localization.Words) {
    // The column indexes both lists: with locales en and de, column 1 writes each word's second
    // text under de. Reading the settings has checked that the counts agree.
    strings.SetEntry(table, word.WordId, locale->code, word.Localizations.at(column));
  }
}

}  // namespace

void LevelSequenceService::Construct(std::shared_ptr<LevelSequenceSettings> settings,
                                     std::shared_ptr<LevelsTable> levelsTable,
                                     Ref<IProgressService> progressService,
                                     Ref<ICustomLocalizationService> localizationService) {
  _settings = std::move(settings);
  _levelsTable = std::move(levelsTable);
  _progressService = progressService;
  _localizationService = localizationService;
}

Task<> LevelSequenceService::OnInitializeAsync(CancellationToken) {
  const LevelHashes hashes = _settings->GetLevelHashes();
  // The saved hashes must be read here, before the next call overwrites them.
  CleanSaveIfContentChanged(*_progressService, ProgressKeys::LevelSequenceHashes.Get(*_progressService),
                            hashes);
  ProgressKeys::LevelSequenceHashes.Set(*_progressService, hashes);

  for (const auto& source : _settings->GetActiveChunks()) {
    for (const SequenceLevelData& data : source.chunk.Levels) Apply(source, data);
  }
  ApplyLocalizations();

  _localeCode = StringTables::Get().Selected().code;
  _disposables += StringTables::Get().OnChanged().Subscribe([this] { OnStringsChanged(); });
  return {};
}

void LevelSequenceService::Apply(const LevelSequenceSettings::ActiveChunk& source,
                                 const SequenceLevelData& data) {
  const std::string& name = data.LevelName;
  const std::optional<int> number = TryParseInt(name);
  if (!number) return Log::Warning("[LevelSequence] Invalid level number: {}", name);
  if (*number < 1 || *number > std::ssize(_levelsTable->Levels())) {
    return Log::Warning("[LevelSequence] Level {} is out of range", name);
  }

  // Names count from 1: "1" is index 0, and with 50 levels "50" is the last one accepted. When two
  // active chunks name one level, the later one overwrites it.
  LevelSettings& level = *_levelsTable->Levels()[*number - 1];
  level.LogicalLevelData = data.LogicalLevelData;
  level.SpawnLevelData = data.SpawnLevelData;
  _appliedLocalizations.emplace_back(level.FullName(), data.Localization);
  Log::Info("[LevelSequence] Applied {}/{} to level {} ({})", source.sequence.Id, source.chunk.Id, name,
            level.FullName());
}

void LevelSequenceService::ApplyLocalizations() const {
  for (const auto& [table, localization] : _appliedLocalizations) {
    for (size_t column = 0; column < localization.Locales.size(); ++column) {
      ApplyLanguage(table, localization, column);
    }
  }
}

// The tables also announce every changed entry, our own included.
void LevelSequenceService::OnStringsChanged() {
  const std::string& selected = StringTables::Get().Selected().code;
  // The new code is stored before the texts are written, so announcements of those writes find no
  // change and return instead of starting another pass.
  if (std::exchange(_localeCode, selected) == selected) return;
  ApplyLocalizations();
  _localizationService->RequestLocaleRefresh();
}

}  // namespace Lexora
