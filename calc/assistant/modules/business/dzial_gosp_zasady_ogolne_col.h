#pragma once
// The module of business income on general rules (scale or flat rate): the root's collection of its
// items.
#include <string>
#include <vector>

#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

// A business item as the tax-paid-abroad module reads it: whose it is,
// where the income was earned, the method of avoiding double taxation and
// the forms of taxation it goes to. An item of the module shows itself so
// by deriving from this class.
class TDGZagranicaView {
 public:
  virtual TKogoDane DGKogo() const = 0;
  virtual bool DGPolska() const = 0;
  // The country as entered.
  virtual std::string DGKraj() const = 0;
  virtual bool DGProporcja() const = 0;
  virtual bool DGFormaOpodatSkala() const = 0;
  virtual bool DGFormaOpodatLiniowka() const = 0;

 protected:
  ~TDGZagranicaView() = default;
};

class TDzialGospZasadyOgolneCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DG (zasady ogolne)";

  // Some item of the person holds data taxed on the scale, or at the flat
  // rate with flat; the items' form of taxation decides.
  bool HasData(TKogoDane kogo, bool liniowka);
  // The child nodes that show themselves as business items, in order.
  std::vector<const TDGZagranicaView*> Views() const;

 protected:
  explicit TDzialGospZasadyOgolneCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialGospZasadyOgolneCol* NewDzialGospZasadyOgolneCol(TSysNode* parent);

}  // namespace calc::assistant
