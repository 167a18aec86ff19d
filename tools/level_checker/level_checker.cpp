/*
 * Checks the level files and gathers every problem found as text instead of stopping at the first.
 * CheckAll() drives it: CheckFile() loads a file, tests its tree and pictures, and then each
 * language if the texts are complete. The key of the current file is shared state that Report()
 * adds to its message, so it must be set before a check runs. Sets kept across files reveal
 * duplicates, and SizeReport() has lines only for texts that CheckFit() has measured.
 */
#include "level_checker/level_checker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/rasterizer.h"
#include "events/api/quest_type.h"
#include "events/word_quest/word_quest.h"
#include "liveops/api/live_ops_settings.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/overrides/level_sequence_settings.h"
#include "utility/text/string_extensions.h"

namespace Lexora {

// Goes through AssetError so that these messages have the same form as the load errors that
// CheckFile() catches.
void LevelChecker::Report(const std::string& reason) { _problems.push_back(AssetError(_key, reason).what()); }

void LevelChecker::CheckAll() {
  std::vector<std::string> locales;
  for (const Locale& locale : StringTables::Get().Locales()) locales.push_back(locale.code);
  const auto table = Assets::LoadSettings<LevelsTableSettings>("levels");
  for (const std::string& name : table->Levels) CheckFile(LevelsTableSettings::FileOf(name), locales);
  CheckQuestTargets(table->Levels);

  const auto settings = Assets::LoadSettings<LevelSequenceSettings>("level_sequences");
  for (const SequenceData& sequence : settings->Sequences) {
    for (const SequenceChunkData& chunk : sequence.Chunks) {
      for (const SequenceLevelData& level : chunk.Levels) CheckFile(level.File, level.Localization.Locales);
    }
  }

  // Must follow both passes above, since a file counts as unlisted when neither has put it into
  // the checked set.
  for (const char* folder : {"levels", "sequences"}) {
    for (const std::string& key : Assets::List(folder)) {
      _key = key;
      if (!_checked.contains(key)) Report("neither the level table nor a sequence lists it");
    }
  }
}

void LevelChecker::CheckFile(const std::string& key, const std::vector<std::string>& locales) {
  _key = key;
  // A second listing is reported but not checked again; otherwise the file's categories would
  // clash with their own first entries.
  if (!_checked.insert(key).second) return Report("it is listed twice");
  try {
    const LevelFile level = LevelFile::Load(key);
    CheckTree(level.content);
    CheckPictures(level.content);
    // CheckLanguage() indexes the texts by column without a test, so it may run only when each
    // element has one text per locale. The locales must be in the same order as those columns.
    if (CheckStringsComplete(level, locales.size())) {
      for (size_t column = 0; column < locales.size(); ++column)
        CheckLanguage(level, column, locales[column]);
    }
  } catch (const AssetError& error) {
    _problems.push_back(error.what());
  }
  // Comes after the handler, so that errors logged by a failed load are charged to this file and
  // not to the next one.
  for (const std::string& logged : Logger::Get().TakeErrors()) Report(logged);
}

void LevelChecker::CheckTree(const LogicalLevelData& content) {
  if (content.ColumnCount != content.MaxColumnCount) {
    Report(fmt::format("every category needs {} children", content.MaxColumnCount));
  }
  for (const auto& [category, children] : AsLineDictionary(content)) {
    std::set<std::string> words;
    // A set of lower-case ids ignores order and case: Cat, Dog and dog, cat are the same category.
    // The map spans all files, and emplace keeps the first owner, which later clashes then name.
    for (const std::string& id : children) words.insert(Unicode::ToLower(id));
    const auto [first, isNew] = _categories.emplace(words, fmt::format("\"{}\" in {}", category, _key));
    if (!isNew) Report(fmt::format("\"{}\" has the same words as {}", category, first->second));
  }
}

void LevelChecker::CheckPictures(const LogicalLevelData& content) {
  std::set<std::string> seen;
  for (const auto& [id, data] : content.Elements) {
    if (!data.Icon) continue;
    const std::string& emoji = data.Icon.Key();
    const Bitmap picture = Rasterizer::Get().DrawSprite(data.Icon, 16, 16, 1);
    // A largest value of 0 means that drawing left the bitmap empty.
    if (std::ranges::max(picture.Pixels()) == 0) Report(fmt::format("no picture for \"{}\"", id));
    if (!seen.insert(emoji).second) Report(fmt::format("\"{}\" repeats another tile's picture", id));
  }
}

// A level of the running quest that marks nothing for its stage gives the player nothing to play
// the quest for. Sub-category targets are wanted on every level that has sub-categories at all.
void LevelChecker::CheckQuestTargets(const std::vector<std::string>& levels) {
  const auto liveOps = Assets::LoadSettings<LiveOps::LiveOpsSettings>("live_ops");
  const auto entry = std::ranges::find(liveOps->Entries, "WordQuest", &LiveOps::LiveOpsEntry::Name);
  if (entry == liveOps->Entries.end()) return;
  const auto quest = Assets::LoadSettings<WordQuestSettings>("word_quest");
  std::set<QuestType> stages;
  for (const WordQuestStage& stage : quest->Stages) stages.insert(stage.Type);

  // A negative start index would turn into a huge size_t and skip the loop, so -1 is raised to 0.
  // Levels before the start are not examined.
  for (size_t index = std::max(entry->MinStartLevelIndex, 0); index < levels.size(); ++index) {
    _key = LevelsTableSettings::FileOf(levels[index]);
    try {
      const LogicalLevelData content = LevelFile::Load(_key).content;
      for (const QuestType stage : stages) {
        std::vector<std::string> names;
        int targets = 0;
        // A stage may combine several kinds. Their targets are added up, so one kind that marks
        // something is enough.
        for (const QuestType kind : GetIndividualTypes(stage)) {
          names.push_back(NameOf(kind));
          targets += QuestTargetCount(content, kind);
        }
        if (targets == 0)
          Report(fmt::format("a word quest stage of {} marks nothing here", fmt::join(names, " and ")));
      }
      if (!content.IsFlat && QuestTargetCount(content, QuestType::Image) == 0)
        Report("the word quest needs a sub-category and at least 4 matches here");
    } catch (const AssetError&) {
      // CheckFile has said why it does not load.
    }
  }
  // Loading the files again can log the same errors again. They are dropped here, or the next
  // CheckFile() would report them under its own key.
  Logger::Get().TakeErrors();
}

bool LevelChecker::CheckStringsComplete(const LevelFile& level, size_t localeCount) {
  const size_t problemsBefore = _problems.size();
  const LevelDictionary elements = level.content.AsDictionary();
  for (const auto& [id, data] : elements) {
    const auto texts = level.words.find(id);
    if (texts == level.words.end() || texts->second.size() != localeCount ||
        std::ranges::any_of(texts->second, &std::string::empty)) {
      Report(fmt::format("\"{}\" needs a text in each of {} languages", id, localeCount));
    }
  }
  // The opposite direction: texts whose id has no element. These make the result false as well.
  for (const auto& [id, texts] : level.words) {
    if (!elements.contains(id)) Report(fmt::format("\"{}\" has texts but is not in the tree", id));
  }
  return _problems.size() == problemsBefore;
}

void LevelChecker::CheckLanguage(const LevelFile& level, size_t column, const std::string& locale) {
  // The rasterizer is shared, so the mode is set for each language, also back to false, before any
  // text is measured.
  Rasterizer::Get().farsiMode = locale == "fa";
  const auto textOf = [&](const std::string& id) { return level.words.at(id)[column]; };

  std::map<std::string, std::string> idsByText;
  std::map<std::string, std::vector<std::string>> childTexts;
  for (const auto& [id, data] : level.content.Elements) {
    const std::string text = textOf(id);
    // Compares the texts players read, not the ids: two different ids may translate to the same
    // word in one language.
    const auto [first, isNew] = idsByText.emplace(Unicode::ToLower(text), id);
    if (!isNew) Report(fmt::format("\"{}\" and \"{}\" read the same in {}", first->second, id, locale));
    if (!Rasterizer::Get().CanShow(text)) Report(fmt::format("the fonts cannot show \"{}\"", text));
    // A tile with a picture needs no room for its word, and an element without a parent is
    // measured below as a panel's title.
    if (!data.Parent.empty() && !data.Icon) CheckFit(text, BoardStyle::TileText, "a tile", locale);
    childTexts[data.Parent].push_back(ToCamelCaseWithSpaces(text));
  }
  // Needs the loop above to be finished, because a panel shows the words of all its children
  // joined.
  for (const std::string& id : GetTopCategoryElements(level.content)) {
    CheckFit(ToCamelCaseWithSpaces(textOf(id)), BoardStyle::PanelName, "a panel's title", locale);
    CheckFit(JoinList(childTexts[id], locale), BoardStyle::PanelWords, "a panel", locale);
  }
}

void LevelChecker::CheckFit(const std::string& text, const BoardStyle::TextBox& box, const std::string& place,
                            const std::string& locale) {
  const TextMetrics fit = Rasterizer::Get().FitText(text, box.format, box.size, locale);
  const std::string where = _key + " " + locale;
  // Comparing with the last entry is enough, as one file and language is finished before the next
  // begins.
  if (_smallest.empty() || _smallest.back().first != where) _smallest.emplace_back(where, Smallest());
  // The share is the fitted size over the full one: 30 of 40 gives 0.75, which SizeReport() prints
  // as 75%. On a tie the first text stays.
  if (Smallest& smallest = _smallest.back().second; fit.fontSize / box.format.size < smallest.share) {
    smallest = {fit.fontSize / box.format.size, text, place};
  }
  // Shrinking alone is no problem; only text still clipped after the fitting is reported.
  if (!fit.clipped) return;
  Report(fmt::format("\"{}\" fits {} only at size {:.1f}; the least readable is {:.1f}", text, place,
                     fit.fontSize, box.format.minSize));
}

std::vector<std::string> LevelChecker::SizeReport() const {
  std::vector<std::string> lines;
  for (const auto& [where, smallest] : _smallest) {
    // An empty text means that no measured text went below the share the entry started with.
    lines.push_back(smallest.text.empty() ? fmt::format("{}: every text at its full size", where)
                                          : fmt::format("{}: {:.0f}% at the least, \"{}\" on {}", where,
                                                        smallest.share * 100, smallest.text, smallest.place));
  }
  return lines;
}

}  // namespace Lexora
