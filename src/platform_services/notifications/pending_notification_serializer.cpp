/*
 * Saves the pending notifications to a compact binary file and reads them back. The file holds a
 * version byte, a count and then the records, whose fields have no names or markers, so Serialize
 * and ReadRecord must keep the same order and widths. Any mismatch while reading throws, and
 * Deserialize turns that into a logged, reported and empty result. A file is accepted whole or not
 * at all.
 */
#include "platform_services/notifications/pending_notification_serializer.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "sdk/crash_reporter.h"

namespace Corvane {
namespace {

// Set on each byte of a length that is followed by another. The other seven bits carry the value.
constexpr uint8_t MoreGroups = 0x80;

class Writer {
 public:
  // Writes the lowest byte first, as many bytes as T has, whatever the machine's own byte order.
  // An int32_t of 258 becomes 02 01 00 00. Since the argument's type decides the width, changing
  // that type changes the file format.
  template <class T>
  void Number(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) _bytes += static_cast<char>(static_cast<uint64_t>(value) >> 8 * i);
  }
  void Text(const std::string& text) {
    size_t length = text.size();
    // Seven bits go out at a time, lowest first, and the cast to char drops the rest. A length of
    // 300 gives AC and then 02; Length reads 44 + (2 << 7) = 300. The length counts bytes, not
    // characters.
    for (; length >= MoreGroups; length >>= 7) _bytes += static_cast<char>(length | MoreGroups);
    _bytes += static_cast<char>(length);
    _bytes += text;
  }
  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

// Throws rather than read past the end, so no count or length from the file sizes an allocation.
class Reader {
 public:
  // Only views the bytes, so they must outlive the reader.
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  template <class T>
  T Number() {
    const std::string_view bytes = Take(sizeof(T));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return static_cast<T>(value);
  }
  std::string Text() {
    const std::string text(Take(Length()));
    // A text that Unicode::Valid would alter is refused, not loaded in changed form.
    return Unicode::Valid(text) == text ? text : throw std::runtime_error("a text is not UTF-8");
  }
  bool AtEnd() const { return _rest.empty(); }

 private:
  uint64_t Length() {
    uint64_t length = 0;
    // Allows at most five groups, with shifts 0 to 28, so a run of continuation bytes cannot go on
    // for ever.
    for (int shift = 0; shift < 32; shift += 7) {
      const auto group = Number<uint8_t>();
      length |= static_cast<uint64_t>(group & ~MoreGroups) << shift;
      if (group < MoreGroups) return length;
    }
    throw std::runtime_error("a length is malformed");
  }
  std::string_view Take(uint64_t count) {
    if (count > _rest.size()) throw std::runtime_error("it ends too early");
    // Moves _rest past the taken bytes and returns the front of the old view, without copying.
    return std::exchange(_rest, _rest.substr(count)).substr(0, count);
  }

  std::string_view _rest;
};

PendingNotification ReadRecord(Reader& reader, uint8_t version, GameNotification notification) {
  // Only 0 and 1 are written, so any other byte means the records are not where they seem.
  const auto hasId = reader.Number<uint8_t>();
  if (hasId > 1) throw std::runtime_error(fmt::format("a record's id mark is {}", hasId));
  if (hasId == 1) notification.SetId(reader.Number<int32_t>());
  notification.SetTitle(reader.Text());
  notification.SetBody(reader.Text());
  // Version 0 records have no data text. Trying to read one would take the badge's bytes for a
  // length and shift everything after it.
  if (version != 0) notification.SetData(reader.Text());
  const auto badge = reader.Number<int32_t>();
  if (badge < 0) throw std::runtime_error(fmt::format("a badge is {}", badge));
  notification.SetBadgeNumber(badge);
  const std::optional<DateTime> deliveryTime = FromTicks(reader.Number<int64_t>());
  if (!deliveryTime) throw std::runtime_error("a time lies outside the calendar");
  return {std::move(notification), *deliveryTime};
}

}  // namespace

void PendingNotificationSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
  Writer writer;
  // Has to come out as a single byte, since Deserialize reads the version as uint8_t.
  writer.Number(Version);
  // An empty list is still written, and reads back as an empty vector rather than as no result.
  writer.Number(static_cast<int32_t>(notifications.size()));
  for (const PendingNotification& pending : notifications) {
    const GameNotification& notification = pending.Notification;
    // The mark tells the reader whether four bytes of id follow, so a notification that has no id
    // takes up just the mark.
    writer.Number<uint8_t>(notification.Id().has_value());
    if (const std::optional<int> id = notification.Id()) writer.Number<int32_t>(*id);
    writer.Text(notification.Title());
    writer.Text(notification.Body());
    writer.Text(notification.Data());
    writer.Number<int32_t>(notification.BadgeNumber());
    writer.Number<int64_t>(ToTicks(pending.DeliveryTime));
  }
  try {
    Files::Write(_filename, writer.Bytes());
  } catch (const std::exception& error) {
    // A failed write is reported and not thrown, so the caller continues without learning of it.
    Sdk::ReportNonFatal(std::string("Cannot write the notifications file: ") + error.what());
  }
}

// Returns nothing both when there is no file and when it cannot be read. Only the second case is
// logged and reported.
std::optional<std::vector<PendingNotification>> PendingNotificationSerializer::Deserialize(
    const GameNotificationsPlatform& platform) {
  if (!Files::Exists(_filename)) return std::nullopt;
  try {
    const std::string bytes = Files::Read(_filename).value_or("");
    Reader reader(bytes);
    const auto version = reader.Number<uint8_t>();
    // Older versions are still read, but a newer one has a layout this code cannot know.
    if (version > Version) throw std::runtime_error(fmt::format("no version {} is written", version));
    const auto count = reader.Number<int32_t>();
    if (count < 0) throw std::runtime_error("its count is negative");

    std::vector<PendingNotification> notifications;
    // The vector grows record by record instead of reserving by count, so a false count runs into
    // the end of the bytes and throws.
    for (int i = 0; i < count; ++i)
      notifications.push_back(ReadRecord(reader, version, platform.CreateNotification()));
    // Leftover bytes mean that the count or the layout was misread, so even records that parsed
    // are given up.
    if (!reader.AtEnd()) throw std::runtime_error("bytes follow its last record");
    return notifications;
  } catch (const std::runtime_error& error) {
    const std::string message = std::string("Cannot read the notifications file: ") + error.what();
    Log::Error("[PUSH] {}; its reminders are dropped", message);
    Sdk::ReportNonFatal(message);
    return std::nullopt;
  }
}

}  // namespace Corvane
