#pragma once
// The root of every object of the layout engine, with the engine's own
// reference count, and its direct descendants: objects with an integer ID,
// owned components with free notifications, and managers that collect the
// loading errors and hand out IDs.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <pugixml.hpp>
#include <vector>

namespace app {

class TPlexo2Basic;
class TPlexo2XMLParser;
class TPlexo2ClassesRegister;

// What the class register stores and creates from: the class's name and its
// virtual constructor.
struct TPlexo2ClassInfo {
  QString ClassName;
  TPlexo2Basic* (*Create)(const TPlexo2ClassInfo& self) = nullptr;
};
using TPlexo2BasicClass = const TPlexo2ClassInfo*;

using TVariants = QVariantList;

// Declares the class reference of a layout class that can be created by
// name. Put in the class's public section.
#define PLEXO2_CLASS(ClassName_)                                                                  \
  static const ::app::TPlexo2ClassInfo& StaticClass() {                                           \
    static const ::app::TPlexo2ClassInfo info{                                                    \
        QStringLiteral(#ClassName_),                                                              \
        [](const ::app::TPlexo2ClassInfo&) -> ::app::TPlexo2Basic* { return new ClassName_(); }}; \
    return info;                                                                                  \
  }                                                                                               \
  ::app::TPlexo2BasicClass ClassType() const override { return &StaticClass(); }

class TPlexo2Basic {
 public:
  TPlexo2Basic() = default;
  TPlexo2Basic(const TPlexo2Basic&) = delete;
  TPlexo2Basic& operator=(const TPlexo2Basic&) = delete;
  virtual ~TPlexo2Basic() = default;

  virtual TPlexo2BasicClass ClassType() const = 0;

  // Plain objects drop error texts; managers collect them.
  virtual void AddErr(const QString& aErrText);
  // `keyName` as it stood in the XML. The base accepts and ignores.
  virtual bool AddParamValues(const QString& keyName, const TVariants& values);
  virtual void Clear() {}
  // Key index 1, 2, ...: the key name to write, its values and whether it is
  // null (not written). False past the last key.
  virtual bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull);
  virtual bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode);
  // Loads from the first element under the root; never throws: every
  // failure goes to AddErr and answers false.
  virtual bool LoadFromStrings(const QStringList& aStrings);
  // Reads one text-only parameter element (see Plexo2ParamItems).
  virtual bool LoadParamsFromNode(pugi::xml_node xmlNode,
                                  const TPlexo2ClassesRegister& registerList);
  virtual void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData);

  int RefCount() const { return FRef; }
  int _AddRef() { return ++FRef; }
  int _ReleaseRef() { return --FRef; }

 private:
  std::int16_t FRef = 0;
};

// Adds a reference when `obj` is not null.
void Plexo2AddRef(TPlexo2Basic* obj);
// Drops one reference; with `aFree` an object left with exactly 0 is freed
// and null is returned, otherwise the object.
TPlexo2Basic* Plexo2ReleaseRef(TPlexo2Basic* obj, bool aFree);

// A holder of one reference, released (and the object freed when it was the
// last) when the holder goes.
template <typename T>
class TPlexo2Ref {
 public:
  TPlexo2Ref() = default;
  explicit TPlexo2Ref(T* obj) : FObj(obj) { Plexo2AddRef(FObj); }
  TPlexo2Ref(const TPlexo2Ref& other) : TPlexo2Ref(other.FObj) {}
  TPlexo2Ref(TPlexo2Ref&& other) noexcept : FObj(other.FObj) { other.FObj = nullptr; }
  TPlexo2Ref& operator=(TPlexo2Ref other) noexcept {
    std::swap(FObj, other.FObj);
    return *this;
  }
  ~TPlexo2Ref() { Plexo2ReleaseRef(FObj, true); }
  T* get() const { return FObj; }
  T* operator->() const { return FObj; }
  T& operator*() const { return *FObj; }
  explicit operator bool() const { return FObj != nullptr; }

 private:
  T* FObj = nullptr;
};

class TPlexo2IDBasic : public TPlexo2Basic {
 public:
  int ID() const { return FID; }
  void SetID(int value) { DoSetID(value); }
  // Reads the attribute "ID" as a decimal integer (0 when it is not one).
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;

 protected:
  virtual void DoSetID(int value) { FID = value; }

 private:
  int FID = 0;
};

enum TOperation { opInsert, opRemove };

class TPlexo2BasicComponent;
using TPlexo2NotificationEvent = std::function<void(
    TPlexo2BasicComponent* sender, TPlexo2BasicComponent* aComponent, TOperation operation)>;

// A component owns the components created with it as their owner and frees
// them when it is destroyed, last first.
class TPlexo2BasicComponent : public TPlexo2IDBasic {
 public:
  explicit TPlexo2BasicComponent(TPlexo2BasicComponent* aOwner = nullptr);
  ~TPlexo2BasicComponent() override;

  TPlexo2BasicComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TPlexo2BasicComponent* Components(int index) const { return FComponents.at(index); }
  // This component notifies `aComponent` when it is destroyed (one-way).
  void FreeNotification(TPlexo2BasicComponent* aComponent);
  void RemoveFreeNotification(TPlexo2BasicComponent* aComponent);
  void SetOnNotification(TPlexo2NotificationEvent handler) { FOnNotification = std::move(handler); }
  std::uint32_t ComponentState() const { return FComponentState; }
  void SetComponentState(std::uint32_t state) { FComponentState = state; }

 protected:
  virtual void Notification(TPlexo2BasicComponent* aComponent, TOperation operation);

 private:
  std::vector<TPlexo2BasicComponent*> FComponents;  // owned, freed by the destructor
  std::uint32_t FComponentState = 0;
  std::vector<TPlexo2BasicComponent*> FFreeNotifies;  // observed
  // The components that would notify this one: they forget it when it goes
  // first, so that no notice reaches a freed component.
  std::vector<TPlexo2BasicComponent*> FNotifiedBy;
  TPlexo2NotificationEvent FOnNotification;
  TPlexo2BasicComponent* FOwner = nullptr;  // observed
};

class TPlexo2BasicManager : public TPlexo2BasicComponent {
 public:
  explicit TPlexo2BasicManager(TPlexo2BasicComponent* aOwner = nullptr)
      : TPlexo2BasicComponent(aOwner) {}

  void AddErr(const QString& aErrText) override { FErrors.append(aErrText); }
  // Callers read and clear it.
  QStringList& ErrorsList() { return FErrors; }
  int NewID();
  void RegisterID(int aID);

 protected:
  // Sets FMaxID from the objects held (a manager filled from a file starts
  // above the highest ID present).
  virtual void UpdateMaxID() {}
  int FMaxID = 0;

 private:
  QStringList FErrors;
};

}  // namespace app
