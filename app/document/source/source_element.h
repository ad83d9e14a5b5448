#pragma once
// The items of a form definition as the definition reader makes them (pages,
// areas, lines, texts, fields, check boxes, pictures, the colour table and
// the form's header), the list that keeps them in reading order with an index
// by symbol, the link by which a view follows a form document, and the
// routines that join and split field names and weigh error codes.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/document/fields/form_types.h"
#include "app/document/lists/error_list.h"
#include "shared/string_list.h"

namespace app {

// Colours as the definitions give them: 0x00BBGGRR; clNone is "no colour".
using TColor = std::uint32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;

enum TElementAlign { ea_Left, ea_Right, ea_Center };
enum TElementBrushStyle { ebs_Solid, ebs_Clear };
enum TElementPenStyle { eps_Solid, eps_Dot, eps_Clear };
using TCharSet256 = std::bitset<256>;

// One line per field: long symbol "=" help topic.
class THelpIndex {
 public:
  QStringList& Lines() { return FLines; }
  const QStringList& Lines() const { return FLines; }
  // The topic of the line named Symbol (letter case ignored); empty when
  // there is none.
  QString GetLink(const QString& Symbol) const;
  bool operator==(const THelpIndex&) const = default;

 private:
  QStringList FLines;
};

// A reader's scratch record of one element, dropped after reading.
class TSourceElementTempRec {
 public:
  virtual ~TSourceElementTempRec() = default;
};

// What one element copies to another: everything from the field type to the
// field-condition flag.
struct TSourceElementInstance {
  TDataType FFieldType = dt_Text;
  QString FSymbol;
  QPoint Fp1, Fp2;  // corners, inclusive, in 0.1 mm
  QString Id;
  QPoint OrgP1, OrgP2;  // the corners as first assigned
  int PageNum = 0;      // from 1
  int FontWeight = 0;
  int PenWidth = 0;  // 0.1 mm
  TColor PenColor = clNone;
  TColor BrushColor = clNone;
  TColor FontColor = 0;
  TElementBrushStyle BrushStyle = ebs_Solid;
  TElementPenStyle PenStyle = eps_Solid;
  QString Caption;
  TElementAlign Align = ea_Left;
  int angle = 0;  // degrees
  int NrOdPola = 0, NrDoPola = 0;
  int Italic = 0;
  QString FontName;
  int CharSet = 0;
  bool IsLabelField = false;
  QString ExtSymbol, SubSymbol;
  int TabIndex = 0, SubTabIndex = 0;
  int LeftMargin = 0, RightMargin = 0;
  TDataSubType FieldSubType = dst_BoolInd;
  QString DateFormat, DateFormatVisible;
  QChar DateSeparator;
  QString TimeFormat, TimeFormatVisible;
  QChar TimeSeparator;
  QString Mask;
  TCharSet256 ExcludeChars, AcceptChars;
  QString LinkSection, LinkSymbol, LinkVariantId;
  int LinkVariantType = 0;
  std::uint8_t Decimal = 0;
  bool DecTrunc = false;
  QChar DecSeparator, ThSeparator;
  std::uint8_t CurrFormat = 0, NegCurrFormat = 0;
  double Round = 0;
  int LineCount = 0;
  int MaxChars = 0;
  int DefFontHeight = 0;
  int FrameWidth = 0;
  bool EqualSpansChar = false, NoStretchEqualSpansChar = false;
  bool Hidden = false, NoEdit = false, NoTab = false;
  bool NullVisible = false, NumNullVisible = false;
  QList<TColor> ColorTable;
  int LayerId = 0;  // 0 none, 1 background, 2 data, 3 drawing
  QString LayerName;
  QString Author, FormulSymbol, FormulCaption, FormulShortCaption, FormulShortCaption2;
  int ProjectBuild = 0;
  QString TestVersion, IntVersion, Cataloque;
  THelpIndex HelpIndex;
  QString HelpFileName, HelpIndexFileName, HelpHomeLink;
  bool isBackround = false;
  bool IsFieldValue = false;
  QVariant VisibleCondition;
  QString FieldConditionSymbol, FieldConditionSubSymbol;
  bool FieldConditionPosition = false;

  bool operator==(const TSourceElementInstance&) const = default;
};

class TSourceElement : public TSourceElementInstance {
 public:
  TSourceElement() = default;
  TSourceElement(const TSourceElement&) = delete;
  TSourceElement& operator=(const TSourceElement&) = delete;
  // Gives up its registered picture.
  virtual ~TSourceElement();

  // Both copy the instance block only.
  virtual void AssignTo(TSourceElement& Dest) const;
  void Assign(const TSourceElement& Source) { Source.AssignTo(*this); }
  // The instance block back to zero (no colours included).
  void ClearInstance();
  // Orders the corners so that p1 is the top left.
  virtual void RectCorrect();

  const QString& Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }
  TDataType FieldType() const { return FFieldType; }
  void SetFieldType(TDataType v) { FFieldType = v; }
  QPoint p1() const { return Fp1; }
  QPoint p2() const { return Fp2; }
  // The first point given also becomes the original corner.
  void Setp1(QPoint p);
  void Setp2(QPoint p);
  int Width() const { return Fp2.x() - Fp1.x() + 1; }
  void SetWidth(int w) { Fp2.setX(Fp1.x() + w - 1); }
  int Height() const { return Fp2.y() - Fp1.y() + 1; }
  void SetHeight(int h) { Fp2.setY(Fp1.y() + h - 1); }
  TSourceElementTempRec* R() const { return TempRec.get(); }

  // Outside the instance block.
  QString PictureName;
  TAliases Aliases;
  vaxo::TStringList CorrectList;  // the "[KOREKTY]" lines of the header
  QStringList Fields;             // long symbols of the fields a text describes
  QString IdAkapitu, IdGR;
  bool PustePolaPrzekreslone = false;
  std::unique_ptr<TSourceElementTempRec> TempRec;
};

// The kinds of element; the class is the kind.
class TSourceData final : public TSourceElement {};  // the form's header
class TSourceColors : public TSourceElement {};
class TSourceSheet final : public TSourceElement {};  // a page
class TSourceLine : public TSourceElement {};
class TSourceRectangle : public TSourceElement {};
class TSourceEllipse : public TSourceElement {};
class TSourceBackground : public TSourceElement {};  // an area
class TSourceText : public TSourceElement {};
class TSourceField final : public TSourceElement {};
class TSourceCheckBox final : public TSourceElement {};
class TSourcePicture : public TSourceElement {};

// A new, empty element of the same kind as e; nil for a kind the reader
// does not make.
std::unique_ptr<TSourceElement> NewSourceElementOfKind(const TSourceElement& e);
// A copy of from with everything a form reads of it, its picture name
// included (the caller sees to the picture's use); nil as above.
std::unique_ptr<TSourceElement> CopySourceElement(const TSourceElement& from);

// Elements shared, immutable, by the forms of one kind: a definition's
// elements, some of them replaced by copies that every form of the kind
// changes alike. It keeps what its elements come from.
class TSharedElements {
 public:
  TSharedElements(const TSharedElements&) = delete;
  TSharedElements& operator=(const TSharedElements&) = delete;
  ~TSharedElements();

  const std::vector<const TSourceElement*>& Elements() const { return FShown; }
  // The pictures each form showing the elements holds a use of.
  const std::vector<QString>& PictureNames() const { return FPictureNames; }

 private:
  friend class TSourceElementList;
  TSharedElements() = default;

  std::vector<std::shared_ptr<const void>> FKeep;
  std::vector<std::unique_ptr<TSourceElement>> FOwn;
  std::vector<const TSourceElement*> FShown;
  std::vector<QString> FPictureNames;
};

// The elements of one form in reading order, with an index by symbol. The
// elements read for the form itself are its own, freed with DestroySources;
// those of a definition read once are shared, immutable, with every form of
// that definition, until the form changes one: then that one alone becomes
// the form's own copy.
class TSourceElementList {
 public:
  TSourceElementList();
  TSourceElementList(const TSourceElementList&) = delete;
  TSourceElementList& operator=(const TSourceElementList&) = delete;
  ~TSourceElementList();

  int Count() const { return static_cast<int>(FItems.size()); }
  int PageCount() const { return FPageCount; }
  // Takes Element as the list's own; -1 for no element.
  int Add(TSourceElement* Element);
  // Appends shared elements without copying them; the list keeps Owner,
  // what they belong to, while it shows them. PictureNames are the pictures
  // the caller registered for this list, given up again with DestroySources.
  void AddShared(std::shared_ptr<const void> Owner,
                 const std::vector<const TSourceElement*>& Elements,
                 const std::vector<QString>& PictureNames);
  void AddShared(const std::shared_ptr<const TSharedElements>& Elements) {
    AddShared(Elements, Elements->Elements(), Elements->PictureNames());
  }
  // Every element as the list holds it now, to be shared: the list's own
  // ones become shared too, so that the list shows the same elements
  // afterwards; nil for an empty list.
  std::shared_ptr<const TSharedElements> ShareAll();
  // Removes the entry; the caller frees an element the list owned.
  void Delete(int index);
  void Clear();
  void ClearUsed() {}
  void DestroySources();
  void DestroyTempRecs();
  // The element added last with that symbol (letter case ignored).
  const TSourceElement* ElementBySymbol(const QString& ASymbol) const;
  // The same element, to change: the list's own copy of a shared one.
  TSourceElement* ElementBySymbol(const QString& ASymbol);
  const TSourceElement* GetSource(int index) const;
  // The element at index, to change: the list's own copy of a shared one.
  TSourceElement* GetSource(int index);
  // Element (one of the list's) to change: itself when the list owns it,
  // else the list's own copy, which takes its place. Nil for an element the
  // list does not hold.
  TSourceElement* OwnSource(const TSourceElement* Element);
  // Replaces the entry with Value, which the list takes as its own.
  void SetSource(int index, TSourceElement* Value);
  // Whether the element at index is shared with other forms.
  bool IsShared(int index) const;
  // Told when the list's own copy takes the place of a shared element, so
  // that what showed the shared one shows the copy.
  using TReplaced = std::function<void(const TSourceElement& Shared, TSourceElement& Own)>;
  void SetOnReplaced(TReplaced e) { FOnReplaced = std::move(e); }

 private:
  // Files the symbols added since the last lookup.
  void IndexPending() const;
  // Files every symbol again, after an entry was removed.
  void Reindex();
  TSourceElement* OwnAt(std::size_t index);

  // The index keeps the entries' places rather than the elements, so that
  // an element replaced by the form's own copy is found without refiling:
  // a deque keeps the places where they are as entries are added.
  std::deque<const TSourceElement*> FItems;
  // Parallel to FItems: the entries that belong to a kept definition.
  std::vector<bool> FShared;
  std::vector<std::shared_ptr<const void>> FOwners;
  std::vector<QString> FSharedPictures;
  TReplaced FOnReplaced;
  // Opening a form puts thousands of elements into the list and never
  // asks it for one by symbol: the symbols wait, in the order they were
  // added, until a lookup needs the sorted index.
  // Only their places wait: the symbols are taken from the elements then.
  mutable std::vector<std::size_t> FPendingSymbols;
  mutable vaxo::TStringList SymbolList;
  int FPageCount = 0;
};

class TFormulField;

// How a view follows a form document.
class TDataLink {
 public:
  using TNotify = std::function<void(TDataLink& Sender)>;
  using TFieldNotify = std::function<void(TDataLink& Sender, TFormulField& Field)>;
  void DataActivate(bool Active);
  void DataChange();
  // One field changed; a link that does not follow single fields hears a
  // change of the whole document.
  void FieldChange(TFormulField& Field);
  void SetOnDataActivate(TNotify e) { FOnDataActivate = std::move(e); }
  void SetOnDataDeactivate(TNotify e) { FOnDataDeactivate = std::move(e); }
  void SetOnDataChange(TNotify e) { FOnDataChange = std::move(e); }
  void SetOnFieldChange(TFieldNotify e) { FOnFieldChange = std::move(e); }
  // The document is going away: the view forgets it.
  void DataDestroy() {
    if (FOnDataDestroy) FOnDataDestroy(*this);
  }
  void SetOnDataDestroy(TNotify e) { FOnDataDestroy = std::move(e); }
  // The document shows its own copy of an element it shared until now.
  using TSourceNotify =
      std::function<void(TDataLink& Sender, const TSourceElement& Shared, TSourceElement& Own)>;
  void SourceReplaced(const TSourceElement& Shared, TSourceElement& Own) {
    if (FOnSourceReplaced) FOnSourceReplaced(*this, Shared, Own);
  }
  void SetOnSourceReplaced(TSourceNotify e) { FOnSourceReplaced = std::move(e); }

 private:
  TNotify FOnDataActivate, FOnDataDeactivate, FOnDataChange, FOnDataDestroy;
  TFieldNotify FOnFieldChange;
  TSourceNotify FOnSourceReplaced;
};

// The legal basis and extended help of a field, supplied by the form modules.
class TRTabPomocyEx {
 public:
  virtual ~TRTabPomocyEx() = default;
  virtual QString PodstawaPrawna() = 0;
  virtual bool PodstawaPrawnaExists() = 0;
  virtual bool PomocExExists() = 0;
  virtual QString PomocEx() = 0;
};

// Symbol, or Symbol + "/" + SubSymbol: the key of stored data, help links,
// default parameters and corrections.
QString MakeLongSymbol(const QString& Symbol, const QString& SubSymbol);
// Splits at the first "/"; true when the symbol part is not empty.
bool SplitLongSymbol(const QString& LongSymbol, QString& Symbol, QString& SubSymbol);

// The weight of an error code; its high bit is ignored.
TErrorMsgType ErrorMsgTypeOfError(std::uint8_t err);

// The error panel's procedure that takes the user from a message to its
// field; it hands its arguments to the hook the document window installs.
using TFormulErrHook =
    std::function<void(const QVariant&, const QVariant&, const QVariant&, const QVariant&)>;
void SetFormulErrHook(TFormulErrHook hook);
void FormulErrProc(const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d);

}  // namespace app
