#include "sdk/local/account/local_store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {
namespace {

using Reason = PurchaseFailureReason;

constexpr auto OrdersFile = "store.json";
// About ten thousand orders; no account holds more.
constexpr uintmax_t MostOrdersFileBytes = 1 << 20;
constexpr auto ToldToFail = "The local store was told to fail";

bool HasDataFolder() { return !Device::Get().dataDir.empty(); }

}  // namespace

void LocalStoreSettings::Bind(JsonFields& field) {
  field("Currency", Currency);
  field("Symbol", Symbol);
  field("Prices", Prices);
}

void LocalStore::Receipt::Bind(JsonFields& field) {
  field.Required("TransactionId", TransactionId);
  field.Required("ProductId", ProductId);
  field("Confirmed", Confirmed);
  field("Consumed", Consumed);
}

LocalStore::LocalStore(LocalStoreSettings settings)
    : StandIn("store", {"ok", "fail", "cancel", "silent", "twice", "unavailable", "disconnected",
                        "fail_products", "fail_purchases"}),
      _settings(std::move(settings)) {}

Task<> LocalStore::InitializeAsync(std::string environment) {
  Record("Initialize", Args()("environment", environment));
  return Answer([] {});
}

// Works offline too, as a phone's store does from its cache.
Task<> LocalStore::ConnectAsync() {
  Record("Connect");
  Load();
  return Answer([] {});
}

void LocalStore::Load() {
  if (!HasDataFolder()) return;
  const std::string path = Application::DataPath(OrdersFile);
  if (const auto size = Files::Size(path); size > MostOrdersFileBytes) {
    Log::Error("{} is set aside unread: {} bytes is more than any account's orders", OrdersFile, *size);
    Log::Guard([&] { std::filesystem::rename(path, path + ".unreadable"); });
    _account = {};
    Index();
    Save();
    return;
  }
  const auto text = Files::Read(path);
  try {
    if (text) _account = FromJsonText<Account>(*text);
  } catch (const JsonError& error) {
    Log::Error("{} cannot be read and is set aside: {}", OrdersFile, error.what());
    Log::Guard([&] { Files::Write(path + ".unreadable", *text); });
    Save();
  }
  Index();
}

void LocalStore::Index() {
  _byTransaction.clear();
  for (size_t i = 0; i < _account.Orders.size(); ++i)
    _byTransaction.emplace(_account.Orders[i].TransactionId, i);
}

bool LocalStore::Save() const {
  return !HasDataFolder() ||
         Log::Guard([&] { Files::Write(Application::DataPath(OrdersFile), ToJsonText(_account, 2)); });
}

void LocalStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
  Record("FetchProducts", Args()("count", static_cast<int>(definitions.size())));
  Later([this, definitions] {
    if (Mode() == "disconnected") return _disconnected.OnNext(ToldToFail);
    if (Mode() == "fail_products") return _productsFetchFailed.OnNext(ToldToFail);
    for (const auto& [id, type] : definitions) {
      if (_settings.Prices.contains(id)) _fetched[id] = type;
    }
    _productsFetched.OnNext();
  });
}

void LocalStore::FetchPurchases() {
  Record("FetchPurchases");
  Later([this] {
    if (Mode() == "fail_purchases") return _purchasesFetchFailed.OnNext(ToldToFail);
    std::vector<Order> confirmed;
    // A product is sold again only once its order is consumed, so a second open one was never sold here.
    std::set<std::string> open;
    int foreign = 0;
    for (const Receipt& receipt : std::vector(_account.Orders)) {
      if (receipt.Consumed) continue;
      if (!open.insert(receipt.ProductId).second) {
        ++foreign;
        continue;
      }
      if (receipt.Confirmed) {
        confirmed.push_back(ToOrder(receipt));
      } else if (_delivered.insert(receipt.TransactionId).second) {
        _pending.OnNext(ToOrder(receipt));
      }
    }
    if (foreign > 0)
      Log::Error("{} holds {} open orders of products that have one already; they are ignored", OrdersFile,
                 foreign);
    _purchasesFetched.OnNext(confirmed);
  });
}

std::optional<StoreProduct> LocalStore::GetProductById(const std::string& id) const {
  if (!_fetched.contains(id)) return std::nullopt;
  const double price = _settings.Prices.at(id);
  return StoreProduct{.id = id,
                      .availableToPurchase = Mode() != "unavailable",
                      .priceMicros = std::llround(price * StoreProduct::MicrosPerUnit),
                      .localizedPriceString = fmt::format("{}{:.2f}", _settings.Symbol, price),
                      .isoCurrencyCode = _settings.Currency};
}

Order LocalStore::ToOrder(const Receipt& receipt) const {
  StoreProduct product = GetProductById(receipt.ProductId).value_or(StoreProduct{.id = receipt.ProductId});
  product.transactionId = receipt.TransactionId;
  return {{product}, receipt.TransactionId, OrderPlatform::Android};
}

std::vector<Order> LocalStore::GetPurchases() const {
  std::vector<Order> orders;
  for (const Receipt& receipt : _account.Orders) {
    if (!receipt.Consumed) orders.push_back(ToOrder(receipt));
  }
  return orders;
}

std::optional<Reason> LocalStore::Obstacle(const StoreProduct& product) const {
  if (Mode() == "cancel") return Reason::UserCancelled;
  if (Mode() == "fail") return Reason::PaymentDeclined;
  if (!Application::IsOnline()) return Reason::StoreNotConnected;
  for (const Receipt& receipt : _account.Orders) {
    if (receipt.ProductId == product.id && !receipt.Consumed)
      return receipt.Confirmed ? Reason::DuplicateTransaction : Reason::ExistingPurchasePending;
  }
  return std::nullopt;
}

void LocalStore::PurchaseProduct(const StoreProduct& product) {
  Record("PurchaseProduct", Args()("id", product.id));
  Later([this, product] {
    if (Mode() == "disconnected") return _disconnected.OnNext(ToldToFail);
    const std::optional<Reason> obstacle = Obstacle(product);
    obstacle ? Fail(product, *obstacle) : ShowPaymentSheet(product);
  });
}

void LocalStore::ShowPaymentSheet(const StoreProduct& product) {
  ShowDialog("Test purchase",
             fmt::format("{}\n{}\nNo money moves.", product.id, product.localizedPriceString),
             {{"Buy", "Buy for " + product.localizedPriceString, [=, this] { Pay(product); }},
              {"Decline", "Cancel", [=, this] { Fail(product, Reason::UserCancelled); }},
              {"Fail", "Make it fail...", [=, this] { ShowFailureSheet(product); }}});
}

void LocalStore::ShowFailureSheet(const StoreProduct& product) {
  std::vector<DialogChoice> choices;
  for (const auto& [reason, name] : EnumMembers<Reason>) {
    if (reason != Reason::UserCancelled)
      choices.push_back({std::string(name), std::string(name), [=, this] { Fail(product, reason); }});
  }
  ShowDialog("Test purchase", "Choose the reason that the store gives.", std::move(choices));
}

// The order is on disk before the game hears of it, as a payment is made before it is reported.
void LocalStore::Pay(const StoreProduct& product) {
  const Receipt receipt{fmt::format("local-{}", _account.Orders.size() + 1), product.id};
  _account.Orders.push_back(receipt);
  if (!Save()) {
    _account.Orders.pop_back();
    return Fail(product, Reason::Unknown);
  }
  _byTransaction.emplace(receipt.TransactionId, _account.Orders.size() - 1);
  _delivered.insert(receipt.TransactionId);
  Later([this, order = ToOrder(receipt)] {
    _pending.OnNext(order);
    if (Mode() == "twice") _pending.OnNext(order);
  });
}

void LocalStore::Fail(const StoreProduct& product, Reason reason) {
  _failed.OnNext({.cart = {product}}, reason);
}

void LocalStore::ConfirmPurchase(const Order& order) {
  Record("ConfirmPurchase", Args()("transaction", order.transactionId));
  const auto found = _byTransaction.find(order.transactionId);
  if (found == _byTransaction.end()) return;
  Receipt* receipt = &_account.Orders[found->second];
  const auto product = _fetched.find(receipt->ProductId);
  receipt->Confirmed = true;
  receipt->Consumed = product == _fetched.end() || product->second == StoreProductType::Consumable;
  Save();
}

void LocalStore::RestoreTransactions(std::function<void(bool, std::string)> onDone) {
  Record("RestoreTransactions");
  Later([this, onDone = std::move(onDone)] {
    const bool restored = Mode() != "fail" && Application::IsOnline();
    onDone(restored, restored ? "" : "The store cannot be reached");
  });
}

}  // namespace Sdk
