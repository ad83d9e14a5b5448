#include "app/layout/core/plexo2_basic.h"

#include <algorithm>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/param_values.h"
#include "app/layout/xml/xml_parser.h"
#include "shared/exception.h"

namespace app {

namespace {

// Positions and sizes are in 0.01 mm: ten metres is far beyond any sheet,
// and sums of positions, offsets and cell widths times counts stay inside
// an int. Counts of characters and lines stay small.
constexpr int kMaxLayoutCoordinate = 1000000;
constexpr int kMaxLayoutCount = 1000;

struct TKeyRange {
  const char* name;
  int low;
  int high;
};

constexpr TKeyRange kKeyRanges[] = {
    {"XY", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"RECT", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"RC", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"R", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"MARGINS", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"M", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"RADIUS", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"RA", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"WIDTH", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"W", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"FONTHEIGHT", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"FH", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"MARGINLEFT", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"MGL", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"MARGINRIGHT", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"MGR", -kMaxLayoutCoordinate, kMaxLayoutCoordinate},
    {"LINESCOUNT", -kMaxLayoutCount, kMaxLayoutCount},
    {"LC", -kMaxLayoutCount, kMaxLayoutCount},
    {"MAXLINES", -kMaxLayoutCount, kMaxLayoutCount},
    {"MXL", -kMaxLayoutCount, kMaxLayoutCount},
    {"MAXCHARS", -kMaxLayoutCount, kMaxLayoutCount},
    {"MXC", -kMaxLayoutCount, kMaxLayoutCount},
};

// The range of an integer key that places, sizes or counts; null for others.
const TKeyRange* RangeOfKey(const QString& keyName) {
  for (const TKeyRange& range : kKeyRanges)
    if (keyName.compare(QLatin1String(range.name), Qt::CaseInsensitive) == 0) return &range;
  return nullptr;
}

}  // namespace

void TPlexo2Basic::AddErr(const QString&) {}

bool TPlexo2Basic::AddParamValues(const QString&, const TVariants&) { return true; }

bool TPlexo2Basic::GetParamValues(int, QString& aSymbol, TVariants& values, bool& isNull) {
  aSymbol.clear();
  values.clear();
  isNull = true;
  return false;
}

bool TPlexo2Basic::LoadFromNode(TPlexo2XMLParser&, pugi::xml_node) { return true; }

bool TPlexo2Basic::LoadFromStrings(const QStringList& aStrings) {
  try {
    TPlexo2XMLParser parser;
    parser.CheckXML(aStrings);
    const pugi::xml_node root = parser.FindNode(QStringLiteral("ROOT"));
    if (!root) throw vaxo::Exception("Brak elementu ROOT");
    const pugi::xml_node first = FirstElementChild(root);
    if (!first) return false;
    return LoadFromNode(parser, first);
  } catch (const std::exception& e) {
    AddErr(QStringLiteral("XML Parser: Błąd w pliku XML: \r\n\r\n") + QString::fromUtf8(e.what()));
    return false;
  }
}

bool TPlexo2Basic::LoadParamsFromNode(pugi::xml_node xmlNode,
                                      const TPlexo2ClassesRegister& registerList) {
  QString text;
  if (!ElementTextValue(xmlNode, text)) return false;
  const QString keyName = QString::fromUtf8(xmlNode.name());
  const TPlexo2BasicClass cls = ClassType();
  TVariants values;
  const std::uint16_t valueType = registerList.ValueTypeByName(cls, keyName);
  const TKeyRange* range = valueType == vt_Integer ? RangeOfKey(keyName) : nullptr;
  for (const QString& item : Plexo2ParamItems(text)) {
    if (registerList.ValueIDByName(cls, item) != 0) {
      values.append(item);  // a keyword such as "Solid" or "Bold"
      continue;
    }
    QString error;
    const QVariant value = ConvertParamValue(item, valueType, keyName, error);
    if (!error.isEmpty()) AddErr(error);
    if (range && error.isEmpty() && (value.toInt() < range->low || value.toInt() > range->high)) {
      // Out of range the key is left out as a whole: half a rectangle is none.
      AddErr(QStringLiteral(u"Wartość %1 parametru o KeyName=%2 jest poza zakresem od %3 do %4")
                 .arg(item, keyName)
                 .arg(range->low)
                 .arg(range->high));
      return true;
    }
    values.append(value);
  }
  AddParamValues(keyName, values);
  return true;
}

void TPlexo2Basic::SaveToStrings(QStringList&, bool, bool) {}

void Plexo2AddRef(TPlexo2Basic* obj) {
  if (obj) obj->_AddRef();
}

TPlexo2Basic* Plexo2ReleaseRef(TPlexo2Basic* obj, bool aFree) {
  if (!obj) return nullptr;
  if (obj->_ReleaseRef() == 0 && aFree) {
    delete obj;
    return nullptr;
  }
  return obj;
}

bool TPlexo2IDBasic::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  TPlexo2Basic::LoadFromNode(xmlParser, actualNode);
  const pugi::xml_attribute id = actualNode.attribute("ID");
  if (id) {
    bool ok = false;
    const int value = QString::fromUtf8(id.value()).toInt(&ok, 10);
    SetID(ok ? value : 0);
  }
  return true;
}

// --- TPlexo2BasicComponent -------------------------------------------------

TPlexo2BasicComponent::TPlexo2BasicComponent(TPlexo2BasicComponent* aOwner) : FOwner(aOwner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TPlexo2BasicComponent::~TPlexo2BasicComponent() {
  if (FOwner) FOwner->Notification(this, opRemove);
  for (TPlexo2BasicComponent* notifier : FNotifiedBy) std::erase(notifier->FFreeNotifies, this);
  FNotifiedBy.clear();
  while (!FFreeNotifies.empty()) {
    TPlexo2BasicComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    std::erase(other->FNotifiedBy, this);
    other->Notification(this, opRemove);
  }
  while (!FComponents.empty()) {
    TPlexo2BasicComponent* child = FComponents.back();
    std::erase(child->FFreeNotifies, this);
    std::erase(FNotifiedBy, child);
    child->FOwner = nullptr;  // so that it does not look for itself in this list
    FComponents.pop_back();
    delete child;
  }
  if (FOwner) std::erase(FOwner->FComponents, this);
}

void TPlexo2BasicComponent::FreeNotification(TPlexo2BasicComponent* aComponent) {
  if (aComponent &&
      std::find(FFreeNotifies.begin(), FFreeNotifies.end(), aComponent) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(aComponent);
    aComponent->FNotifiedBy.push_back(this);
  }
}

void TPlexo2BasicComponent::RemoveFreeNotification(TPlexo2BasicComponent* aComponent) {
  std::erase(FFreeNotifies, aComponent);
  if (aComponent) std::erase(aComponent->FNotifiedBy, this);
}

void TPlexo2BasicComponent::Notification(TPlexo2BasicComponent* aComponent, TOperation operation) {
  if (FOnNotification) FOnNotification(this, aComponent, operation);
  if (operation == opRemove) {
    if (aComponent == FOwner) FOwner = nullptr;
    RemoveFreeNotification(aComponent);
  }
}

// --- TPlexo2BasicManager ----------------------------------------------------

int TPlexo2BasicManager::NewID() {
  if (FMaxID == 0) UpdateMaxID();
  return ++FMaxID;
}

void TPlexo2BasicManager::RegisterID(int aID) { FMaxID = std::max(FMaxID, aID); }

}  // namespace app
