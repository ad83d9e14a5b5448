#pragma once
// The assistant's interfaces: a tree of questions and typed answers beside
// one return, reached through the library export CreateAsystent. The host
// holds the root (IAsystent) and walks the tree through ISysNode; every node
// is reference-counted and the host sees no class. The rules of
// data_transfer_types.h apply: operations that can be refused or that reach
// the forms answer an HResult (E_FAIL with the thread's Polish message),
// plain reads answer their value.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shared/data_transfer_set.h"
#include "shared/interface.h"

namespace vaxo {

// The weight of a message shown beside a question (err_Info … err_High).
using TAsyErrorWeight = TErrorWeight;

enum TEnumFieldType : std::uint8_t {
  ftUndefined = 0,
  ftText = 1,
  ftFloat = 2,
  ftInteger = 3,
  ftDate = 4,
  ftBoolean = 5,
  ftEnumeration = 6,  // 1-based: 0 chooses nothing, n the form's item n-1
  ftCurrency = 7,
};

// An amount in units of 1/10000, as an answer value.
struct TAsyAmount {
  Currency Units = 0;
  friend bool operator==(const TAsyAmount&, const TAsyAmount&) = default;
};
// A date (days since 30 December 1899), as an answer value.
struct TAsyDateValue {
  TDateTime Days = 0;
  friend bool operator==(const TAsyDateValue&, const TAsyDateValue&) = default;
};
// An answer: unassigned (no answer), a yes/no, a whole number, a decimal,
// an amount, a text or a date.
using TAsyVariant = std::variant<std::monostate, bool, std::int64_t, long double, TAsyAmount,
                                 std::string, TAsyDateValue>;

class IUserMessagesCol;

class ISysNode : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{8BFDE96B-E9F8-4570-89AA-CBD3D566D8B7}");

  // The node's message list counts among its children.
  virtual std::int32_t GetChildCount() noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<ISysNode> GetChild(std::int32_t Index) noexcept = 0;
  virtual bool DeepEmpty() noexcept = 0;
  virtual bool DeepNull() noexcept = 0;
  virtual HResult DeepClear() noexcept = 0;

 protected:
  ~ISysNode() = default;
};

class IAsyNode : public ISysNode {
 public:
  static constexpr GUID IID = MakeGUID("{4769A04E-DA99-4C3B-8805-440DAEFB7CAC}");
  using BaseInterface = ISysNode;

  virtual IPtr<IUserMessagesCol> GetUserMessages() noexcept = 0;
  // Lets the tree go of the node; it lives on while the host holds it.
  virtual HResult Delete() noexcept = 0;

 protected:
  ~IAsyNode() = default;
};

class IUserMessage : public ISysNode {
 public:
  static constexpr GUID IID = MakeGUID("{CA069946-8C2A-4089-8F38-1957DC3B0296}");
  using BaseInterface = ISysNode;

  virtual std::string GetText() noexcept = 0;
  virtual TAsyErrorWeight GetWeight() noexcept = 0;

 protected:
  ~IUserMessage() = default;
};

class IUserMessagesCol : public ISysNode {
 public:
  static constexpr GUID IID = MakeGUID("{0800DE92-E6A0-4712-910F-3DD624661C90}");
  using BaseInterface = ISysNode;

  virtual std::int32_t GetItemCount() noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<IUserMessage> GetItem(std::int32_t Index) noexcept = 0;

 protected:
  ~IUserMessagesCol() = default;
};

class IAsyField : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{B030ACAC-3331-4BF7-9FF4-FBED3B9117A1}");
  using BaseInterface = IAsyNode;

  virtual TEnumFieldType GetFieldType() noexcept = 0;
  virtual HResult SetLocked(bool Value) noexcept = 0;
  virtual bool GetLocked() noexcept = 0;
  virtual TAsyVariant GetAsVariant() noexcept = 0;
  // A value of a kind the answer cannot hold is refused (E_FAIL) and the
  // answer keeps its old value.
  virtual HResult SetAsVariant(const TAsyVariant& Value) noexcept = 0;
  virtual std::string GetInputValue() noexcept = 0;
  virtual void SetInputValue(std::string_view Value) noexcept = 0;
  virtual bool GetEmpty() noexcept = 0;
  virtual bool GetIsNull() noexcept = 0;
  virtual bool GetEnabled() noexcept = 0;
  virtual bool GetReadOnly() noexcept = 0;
  virtual bool GetIsResult() noexcept = 0;
  virtual bool GetSumatorEnabled() noexcept = 0;
  // The addends as comma text: one entry per addend, each a comma text of
  // description, value and "0" or "-1" (added by the calculation).
  virtual std::string GetSumator() noexcept = 0;
  virtual HResult SetSumator(std::string_view Value) noexcept = 0;
  virtual std::string GetNote() noexcept = 0;
  virtual void SetNote(std::string_view Value) noexcept = 0;
  virtual HResult Clear() noexcept = 0;

 protected:
  ~IAsyField() = default;
};

class IAsyText : public IAsyField {
 public:
  static constexpr GUID IID = MakeGUID("{E9254F63-47F0-459F-BE80-35612091ED28}");
  using BaseInterface = IAsyField;

 protected:
  ~IAsyText() = default;
};

class IAsyInteger : public IAsyField {
 public:
  static constexpr GUID IID = MakeGUID("{816F1402-3D34-480A-9F03-45C6294C3E58}");
  using BaseInterface = IAsyField;

 protected:
  ~IAsyInteger() = default;
};

class IAsyDate : public IAsyField {
 public:
  static constexpr GUID IID = MakeGUID("{A1A3CD1F-6AA0-416F-8F40-68901069A9D3}");
  using BaseInterface = IAsyField;

 protected:
  ~IAsyDate() = default;
};

class IAsyFloat : public IAsyField {
 public:
  static constexpr GUID IID = MakeGUID("{3996A4F2-D701-4881-A583-091B12014727}");
  using BaseInterface = IAsyField;

  virtual std::string OutputFormat() noexcept = 0;
  // The number of decimals of the form field the answer was last bound to.
  virtual double Digit() noexcept = 0;

 protected:
  ~IAsyFloat() = default;
};

// An amount answer; its two reads are those of IAsyFloat.
class IAsyCurrency : public IAsyFloat {
 public:
  static constexpr GUID IID = MakeGUID("{CDC605EE-92D7-42A4-84DD-00169A243887}");
  using BaseInterface = IAsyFloat;

 protected:
  ~IAsyCurrency() = default;
};

class IAsyBoolean : public IAsyField {
 public:
  static constexpr GUID IID = MakeGUID("{195AC6BC-0CD5-4BFB-93EB-ACCBC2AD9EA2}");
  using BaseInterface = IAsyField;

  virtual bool GetValue() noexcept = 0;
  virtual HResult SetValue(bool Value) noexcept = 0;

 protected:
  ~IAsyBoolean() = default;
};

class IAsyCollection : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{76687759-163D-46D0-831D-21026B89FFAB}");
  using BaseInterface = IAsyNode;

  virtual std::int32_t GetItemCount() noexcept = 0;
  // An index outside the collection fails.
  virtual HResult GetItem(std::int32_t Index, IPtr<IAsyNode>* Result) noexcept = 0;
  // An item of another collection deletes nothing.
  virtual HResult DeleteItem(IAsyNode* Item) noexcept = 0;
  virtual HResult DeleteAt(std::int32_t Index) noexcept = 0;
  // Fails for a module that names no item class.
  virtual HResult Add(IPtr<IAsyNode>* Result) noexcept = 0;
  virtual HResult Clear() noexcept = 0;

 protected:
  ~IAsyCollection() = default;
};

// The modules' collections. Each module adds its own operations to its
// interface.
#define VAXO_ASY_MODULE_INTERFACE(Name, Guid)   \
  class Name : public IAsyCollection {          \
   public:                                      \
    static constexpr GUID IID = MakeGUID(Guid); \
    using BaseInterface = IAsyCollection;       \
                                                \
   protected:                                   \
    ~Name() = default;                          \
  }

// One declaration per module, each standing alone so that a module's own
// operations can be added to it without touching its neighbours.
// The identification data of one person: the answers that go into the
// taxpayer list of the set (and two flags of the PIT/D and PIT/O annexes).
class IDaneIdentyfikacyjne : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{E9CFD5FF-C3C3-4220-B47D-30B46E882865}");
  using BaseInterface = IAsyNode;

  virtual TKogoDane_transfer Kogo() noexcept = 0;
  virtual IPtr<IAsyText> NrIdent() noexcept = 0;
  virtual IPtr<IAsyText> Nazwisko() noexcept = 0;
  virtual IPtr<IAsyText> Imie() noexcept = 0;
  virtual IPtr<IAsyDate> DataUrodzenia() noexcept = 0;
  virtual IPtr<IAsyText> Kraj() noexcept = 0;
  virtual IPtr<IAsyText> Wojewodztwo() noexcept = 0;
  virtual IPtr<IAsyText> Powiat() noexcept = 0;
  virtual IPtr<IAsyText> Gmina() noexcept = 0;
  virtual IPtr<IAsyText> Ulica() noexcept = 0;
  virtual IPtr<IAsyText> NrDomu() noexcept = 0;
  virtual IPtr<IAsyText> NrLokalu() noexcept = 0;
  virtual IPtr<IAsyText> Miescowosc() noexcept = 0;
  virtual IPtr<IAsyText> KodPocztowy() noexcept = 0;
  virtual IPtr<IAsyText> Poczta() noexcept = 0;
  virtual IPtr<IAsyText> UrzadSkarbowy() noexcept = 0;
  virtual IPtr<IAsyBoolean> Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków() noexcept = 0;
  virtual IPtr<IAsyBoolean> PITD_OrzeczenieSeparacji() noexcept = 0;
  virtual IPtr<IAsyBoolean> PITO_NieWypelniamDanychMalzonkaNaPITO() noexcept = 0;
  virtual IPtr<IAsyBoolean> PodatnikBezMalzonek() noexcept = 0;
  virtual IPtr<IAsyBoolean> MalzonekZmarl() noexcept = 0;
  virtual IPtr<IAsyBoolean> BrakWspolnMajatkow() noexcept = 0;
  virtual IPtr<IAsyBoolean> AdresZamieszMalzonkTakiSamJakPodatn() noexcept = 0;

 protected:
  ~IDaneIdentyfikacyjne() = default;
};

class IDaneIdentyfikacyjneCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{8E0A312E-0A6D-4B53-B166-DD9FEA4CE49A}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The person's item, made when the person has none.
  virtual HResult Add(TKogoDane_transfer Kogo, IPtr<IDaneIdentyfikacyjne>* Result) noexcept = 0;

 protected:
  ~IDaneIdentyfikacyjneCol() = default;
};

// One business activity of one person on general rules: taxed on the scale
// or at the flat rate, a sole proprietorship or a partnership share, in
// Poland or in one foreign country. The yes/no answers come in pairs of
// which at most one is set.
class IDzialGospZasadyOgolne : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{AB2B60FB-8275-4AA8-984B-943328AC7A64}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetFormaOpodatSkala() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetFormaOpodatLiniowka() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscJednoosobowa() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscSpolka() noexcept = 0;
  virtual IPtr<IAsyText> GetRodzajDzialalnosci() noexcept = 0;
  virtual IPtr<IAsyText> GetRegon() noexcept = 0;
  virtual IPtr<IAsyText> GetMiejsceProwadzenia() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetIgnorujUdzialProcentPrzych() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetIgnorujUdzialProcentKoszty() noexcept = 0;
  // The income (a loss below zero) the return works out.
  virtual IPtr<IAsyCurrency> GetDochodStrata() noexcept = 0;
  virtual IPtr<IAsyText> GetNazwaSpolki() noexcept = 0;
  virtual IPtr<IAsyFloat> GetUdzial() noexcept = 0;
  virtual IPtr<IAsyText> GetIdentyfikatorPodatkowy() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychodSpolki() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztySpolki() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochodStrataSpolki() noexcept = 0;
  // Another scale item of the person with progression has the same
  // country.
  virtual bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() noexcept = 0;

 protected:
  ~IDzialGospZasadyOgolne() = default;
};

class IDzialGospZasadyOgolneCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{590BA0BC-8796-4F70-88E0-F37B676F1F56}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, bool Polska,
                      IPtr<IDzialGospZasadyOgolne>* Result) noexcept = 0;
  // Some item of the person taxed at the flat rate (Liniowka) or on the
  // scale holds a value.
  virtual bool HasData(TKogoDanePIT Kogo, bool Liniowka) noexcept = 0;

 protected:
  ~IDzialGospZasadyOgolneCol() = default;
};

// The revenue of one lump-sum rate: the two columns of the rate's row and
// the rate's art. 17 row.
class IRyczaltStawka : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{F1D70EB4-62B2-4F94-89D0-A5B108FD903D}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyCurrency> GetBezZwolnienia() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZeZwolnieniem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetArt17() noexcept = 0;

 protected:
  ~IRyczaltStawka() = default;
};

// One business activity of one person taxed as a registered lump sum, by
// rate: 3 %, 5,5 %, 8,5 %, 10 %, 17 % and 20 %.
class IDzialGospRyczalt : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{A1AA9418-DEC8-4094-809E-7466F37B9AC1}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscJednoosobowa() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscSpolka() noexcept = 0;
  virtual IPtr<IAsyText> GetRodzajDzialal() noexcept = 0;
  virtual IPtr<IAsyText> GetMiejsceDzialal() noexcept = 0;
  virtual IPtr<IAsyText> GetNazwaSpolki() noexcept = 0;
  virtual IPtr<IAsyText> GetNipSpolki() noexcept = 0;
  virtual IPtr<IAsyFloat> GetUdzialPodatnika() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka3Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka5Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka8Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka10Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka17Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka20Podatnik() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka3Spolka() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka5Spolka() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka8Spolka() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka10Spolka() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka17Spolka() noexcept = 0;
  virtual IPtr<IRyczaltStawka> GetStawka20Spolka() noexcept = 0;

 protected:
  ~IDzialGospRyczalt() = default;
};

class IDzialGospRyczaltCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{AADE4A42-109F-4476-B698-442D07D9A649}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, bool Polska, IPtr<IDzialGospRyczalt>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IDzialGospRyczaltCol() = default;
};

// Whether the lump-sum taxpayer uses the art. 21 exemption: for all
// revenue, for part of it, or not.
class IOsobaKorzystaZeZwolnieniaArt21Ryczalt : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{64CE7C40-9EED-415B-BF83-8C2E9E0B45A9}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetTakOdCalosciPrzychodow() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetTakOdCzesciPrzychodow() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetNie() noexcept = 0;

 protected:
  ~IOsobaKorzystaZeZwolnieniaArt21Ryczalt() = default;
};

class IOsobaKorzystaZeZwolnieniaArt21RyczaltCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{55ACEA64-29BF-4EED-B090-F4F97D9A37B1}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The person's item, made when the person has none.
  virtual HResult Add(TKogoDanePIT Kogo,
                      IPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt>* Result) noexcept = 0;

 protected:
  ~IOsobaKorzystaZeZwolnieniaArt21RyczaltCol() = default;
};

class IStosunekPracy : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{CD0DF72B-585C-43BE-A81B-517B0A9D374E}");
  using BaseInterface = IAsyNode;

  // One item per employment; the yes/no answers come in pairs of which
  // at most one is set.
  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod50Proc() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty50Proc() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetIloscSPJeden() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetIloscSPWiele() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetInfoDojazdZDojazdem() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetInfoDojazdBezDojazdu() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDodatekZaRozlakeByl() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDodatekZaRozlakeNieByl() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyBilety() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyFaktyczne() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetStrata() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~IStosunekPracy() = default;
};

class IStosunekPracyZagranica : public IStosunekPracy {
 public:
  static constexpr GUID IID = MakeGUID("{24864873-397B-4165-BBE0-E4E013905B9F}");
  using BaseInterface = IStosunekPracy;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  // The method of avoiding double taxation: proportional deduction or
  // exemption with progression.
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IStosunekPracyZagranica() = default;
};

class IStosunekPracyCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{6245429E-2A94-4DE9-9FA7-90F8787B4E92}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IStosunekPracy>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<IStosunekPracyZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IStosunekPracyCol() = default;
};

class IEmerytura : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{A5F37EDA-1DDB-46FB-89C6-26C0CC5CE4CA}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;

 protected:
  ~IEmerytura() = default;
};

class IEmeryturaPolska : public IEmerytura {
 public:
  static constexpr GUID IID = MakeGUID("{547D3C33-355B-40C5-A3E7-172CBA86161C}");
  using BaseInterface = IEmerytura;

  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNieubruttowiona() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUbruttowiona() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~IEmeryturaPolska() = default;
};

class IEmeryturaZagranica : public IEmerytura {
 public:
  static constexpr GUID IID = MakeGUID("{9FEC5744-8628-4C82-8678-F1A952454BC9}");
  using BaseInterface = IEmerytura;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNieubruttowiona() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUbruttowiona() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IEmeryturaZagranica() = default;
};

class IEmeryturaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{29B8D412-9A22-4E5D-8809-102961D9779B}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IEmeryturaPolska>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<IEmeryturaZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IEmeryturaCol() = default;
};

class IDzialalnoscOsobista : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{BF7EC150-71A3-4AA7-B148-58CCE78BA802}");
  using BaseInterface = IAsyNode;

  // Costs by group of art. 13 points; for points 5, 7 and 9 one or several
  // legal relationships.
  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyArt2() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyArt5() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt5IloscStosunkowJeden() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt5IloscStosunkowWiele() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyArt7() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt7IloscStosunkowJeden() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt7IloscStosunkowWiele() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyArt9() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt9IloscStosunkowJeden() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKosztyArt9IloscStosunkowWiele() noexcept = 0;

 protected:
  ~IDzialalnoscOsobista() = default;
};

class IDzialalnoscOsobistaPolska : public IDzialalnoscOsobista {
 public:
  static constexpr GUID IID = MakeGUID("{535CD4D7-BE70-4C04-A7FD-338C536C096A}");
  using BaseInterface = IDzialalnoscOsobista;

  virtual IPtr<IAsyCurrency> GetDochod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetStrata() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~IDzialalnoscOsobistaPolska() = default;
};

class IDzialalnoscOsobistaZagranica : public IDzialalnoscOsobista {
 public:
  static constexpr GUID IID = MakeGUID("{E4D0B3E8-FE6F-4A67-A057-7E3335FABEC9}");
  using BaseInterface = IDzialalnoscOsobista;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IDzialalnoscOsobistaZagranica() = default;
};

class IDzialalnoscOsobistaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{079C846A-192D-406C-88B5-C0AA2FD14E5E}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo,
                            IPtr<IDzialalnoscOsobistaPolska>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<IDzialalnoscOsobistaZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IDzialalnoscOsobistaCol() = default;
};

class IPrawaAutorskie : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{324964A2-693C-4AB6-86F7-F0A9381537D6}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod50Proc() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty50Proc() noexcept = 0;

 protected:
  ~IPrawaAutorskie() = default;
};

class IPrawaAutorskiePolska : public IPrawaAutorskie {
 public:
  static constexpr GUID IID = MakeGUID("{F83922BA-8EA8-43A6-9512-FF156FD5CD93}");
  using BaseInterface = IPrawaAutorskie;

  virtual IPtr<IAsyCurrency> GetDochod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetStrata() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~IPrawaAutorskiePolska() = default;
};

class IPrawaAutorskieZagranica : public IPrawaAutorskie {
 public:
  static constexpr GUID IID = MakeGUID("{7CFB3715-ABAF-4911-9ECA-963A0ACE9824}");
  using BaseInterface = IPrawaAutorskie;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetUlgaAbolObliczanie() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUlgaAbolPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUlgaAbolPrzychod50Proc() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUlgaAbolKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUlgaAbolKoszty50Proc() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetUlgaAbolPodatek() noexcept = 0;

 protected:
  ~IPrawaAutorskieZagranica() = default;
};

class IPrawaAutorskieCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{7B2DEB94-E32E-4291-AE22-CC264E0D48EC}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IPrawaAutorskiePolska>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<IPrawaAutorskieZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IPrawaAutorskieCol() = default;
};

// One activity in a special branch of agricultural production, run alone
// or in a partnership, taxed on the scale or at the flat rate.
class IDzialySpecjalneProdukcjiRolnej : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{68C00088-DC1E-4FED-92E6-CE240A1AFDE0}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetFormaOpodatSkala() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetFormaOpodatLiniowka() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscJednoosobowa() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDzialalnoscSpolka() noexcept = 0;
  virtual IPtr<IAsyText> GetMiejsceProwadzenia() noexcept = 0;
  virtual IPtr<IAsyText> GetRodzaj() noexcept = 0;
  virtual IPtr<IAsyText> GetNumer() noexcept = 0;
  virtual IPtr<IAsyInteger> GetRozmiar() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochodStrata() noexcept = 0;
  virtual IPtr<IAsyFloat> GetUdzial() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychodSpolki() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztySpolki() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochodStrataSpolki() noexcept = 0;

 protected:
  ~IDzialySpecjalneProdukcjiRolnej() = default;
};

class IDzialySpecjalneProdukcjiRolnejCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{CD4FAC73-DE27-489C-A3DC-F3526307AC51}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new activity of the person; nil when the change is refused.
  virtual HResult Add(TKogoDanePIT Kogo,
                      IPtr<IDzialySpecjalneProdukcjiRolnej>* Result) noexcept = 0;
  // Some activity of the person is taxed that way and has its form of
  // activity chosen.
  virtual bool HasData(TKogoDanePIT Kogo, bool Liniowka) noexcept = 0;

 protected:
  ~IDzialySpecjalneProdukcjiRolnejCol() = default;
};

// The revenue of special agricultural branches kept without books.
class IDzialySpecjalneProdukcjiRolnej_BezKsiag : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{953E7109-9CB0-4EFA-97D5-C6AE25CA51C2}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;

 protected:
  ~IDzialySpecjalneProdukcjiRolnej_BezKsiag() = default;
};

class IDzialySpecjalneProdukcjiRolnej_BezKsiagCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{9DC4BBE1-8E79-406F-8BF0-CF2133A2255B}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the change is refused.
  virtual HResult Add(TKogoDanePIT Kogo,
                      IPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiag>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IDzialySpecjalneProdukcjiRolnej_BezKsiagCol() = default;
};

// Revenue and costs of the paid disposal of things, domestic or foreign.
class IOdplatneZbycieRzeczyArt10 : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{2A2EE1F0-3978-4237-B240-F040AAEF6EFD}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;

 protected:
  ~IOdplatneZbycieRzeczyArt10() = default;
};

class IOdplatneZbycieRzeczyArt10Zagranica : public IOdplatneZbycieRzeczyArt10 {
 public:
  static constexpr GUID IID = MakeGUID("{3A86D798-26A8-41F5-9D5F-233D534C8F5C}");
  using BaseInterface = IOdplatneZbycieRzeczyArt10;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IOdplatneZbycieRzeczyArt10Zagranica() = default;
};

class IOdplatneZbycieRzeczyArt10Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{521155B6-3BD4-4B3A-B72A-E2A51732AA48}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo,
                            IPtr<IOdplatneZbycieRzeczyArt10>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<IOdplatneZbycieRzeczyArt10Zagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IOdplatneZbycieRzeczyArt10Col() = default;
};

// Income from other sources, domestic or foreign.
class IInneZrodla : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{6BA58842-A81C-4214-AAC8-22C0700BADC5}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;
  // The amounts belong only on PIT-36.
  virtual IPtr<IAsyBoolean> GetKwotyTylkoNa36() noexcept = 0;

 protected:
  ~IInneZrodla() = default;
};

class IInneZrodlaZagranica : public IInneZrodla {
 public:
  static constexpr GUID IID = MakeGUID("{6C05D382-E946-4DD9-BA8E-28D14C0D4853}");
  using BaseInterface = IInneZrodla;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IInneZrodlaZagranica() = default;
};

class IInneZrodlaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{E3ADB1A2-E7D7-4CC4-999B-EFD8F2A20088}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IInneZrodla>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<IInneZrodlaZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IInneZrodlaCol() = default;
};

// Revenue and costs of unregistered activity of one person.
class IDzialalnoscNierejestrowana : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{37594F1E-9F11-4FC0-AA7F-84B26CA1493F}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;

 protected:
  ~IDzialalnoscNierejestrowana() = default;
};

class IDzialalnoscNierejestrowanaZagranica : public IDzialalnoscNierejestrowana {
 public:
  static constexpr GUID IID = MakeGUID("{44E13B12-7510-4047-B801-855F84FC1022}");
  using BaseInterface = IDzialalnoscNierejestrowana;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IDzialalnoscNierejestrowanaZagranica() = default;
};

class IDzialalnoscNierejestrowanaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{6B62A6A5-0E8B-4766-927E-1FE1597D41A7}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo,
                            IPtr<IDzialalnoscNierejestrowana>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<IDzialalnoscNierejestrowanaZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IDzialalnoscNierejestrowanaCol() = default;
};

class INajem : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{74A81844-58D1-45D4-B75E-F5631B87926B}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;

 protected:
  ~INajem() = default;
};

class INajemSkalaPolska : public INajem {
 public:
  static constexpr GUID IID = MakeGUID("{A91B20EC-6EE7-4E83-AC5A-669CCDB09CB4}");
  using BaseInterface = INajem;

  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~INajemSkalaPolska() = default;
};

class INajemSkalaZagranica : public INajem {
 public:
  static constexpr GUID IID = MakeGUID("{F9D3399E-6760-47AA-8C0F-B1BC999D2C2A}");
  using BaseInterface = INajem;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProporcja() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetProgresja() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~INajemSkalaZagranica() = default;
};

class INajemRyczalt : public INajem {
 public:
  static constexpr GUID IID = MakeGUID("{5DF771B0-C184-4F52-A5F2-A256A681295E}");
  using BaseInterface = INajem;

  // Przychod and PrzychodArt17 are taxed at 8,5 %, the _125 ones at 12,5 %.
  virtual IPtr<IAsyText> GetRodzajDzialalnosci() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychodArt17() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod_125() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychodArt17_125() noexcept = 0;

 protected:
  ~INajemRyczalt() = default;
};

class INajemSkalaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{DD467C35-B5B8-47C9-A4BB-B533111139BC}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<INajemSkalaPolska>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<INajemSkalaZagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~INajemSkalaCol() = default;
};

class INajemRyczaltCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{FE7F6819-A1AD-482E-9B32-A2E8060C8257}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<INajemRyczalt>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<INajemRyczalt>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~INajemRyczaltCol() = default;
};

// Lump-sum revenue of one person from the sale of processed plant and
// animal products, with the revenue set under art. 17, both at 2 %.
class ISprzPrzetProdRosZwierzRyczalt : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{81E4DC3D-E151-4473-9A4D-B50BEDB38D18}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyText> GetRodzajDzialalnosci() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychodArt17() noexcept = 0;

 protected:
  ~ISprzPrzetProdRosZwierzRyczalt() = default;
};

class ISprzPrzetProdRosZwierzRyczaltCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{7EBE10C2-F438-4DDE-B6DC-342D4673B589}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo,
                            IPtr<ISprzPrzetProdRosZwierzRyczalt>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo,
                               IPtr<ISprzPrzetProdRosZwierzRyczalt>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~ISprzPrzetProdRosZwierzRyczaltCol() = default;
};

// Capital income of one person reported on PIT-38.
class IZrodloPIT38 : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{8504956B-F61E-4AA3-A4EC-2680DD50768E}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;

 protected:
  ~IZrodloPIT38() = default;
};

// The domestic item, with the amounts taken from PIT-8C.
class IZrodloPIT38_WierszPIT8C : public IZrodloPIT38 {
 public:
  static constexpr GUID IID = MakeGUID("{0DA47963-3FB1-43A5-8B46-D3D7B4A10368}");
  using BaseInterface = IZrodloPIT38;

  virtual IPtr<IAsyCurrency> GetPrzychodPIT8C() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKosztyPIT8C() noexcept = 0;

 protected:
  ~IZrodloPIT38_WierszPIT8C() = default;
};

class IZrodloPIT38Zagranica : public IZrodloPIT38 {
 public:
  static constexpr GUID IID = MakeGUID("{F0BD8516-6703-4B8A-9B2B-98CF03D1A98C}");
  using BaseInterface = IZrodloPIT38;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IZrodloPIT38Zagranica() = default;
};

class IZrodloPIT38Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{F3FEE0C1-E21A-473E-A4FA-074A7626D9EA}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IZrodloPIT38_WierszPIT8C>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<IZrodloPIT38Zagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IZrodloPIT38Col() = default;
};

// Income of one person from the paid disposal of real estate (PIT-39).
class IZrodloPIT39 : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{F6B6C826-47D0-4256-B299-BF064CB6EE70}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual bool GetPolska() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSumaOdpisowAmortyzacyjnych() noexcept = 0;

 protected:
  ~IZrodloPIT39() = default;
};

class IZrodloPIT39Zagranica : public IZrodloPIT39 {
 public:
  static constexpr GUID IID = MakeGUID("{292E07EF-5A46-4174-8E45-A7AA268461EE}");
  using BaseInterface = IZrodloPIT39;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatek() noexcept = 0;

 protected:
  ~IZrodloPIT39Zagranica() = default;
};

class IZrodloPIT39Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{25C143EC-66DE-4EFE-B312-9468D25C9799}");
  using BaseInterface = IAsyCollection;

  // A new item of the person; nil when the change is refused.
  virtual HResult AddPolska(TKogoDanePIT Kogo, IPtr<IZrodloPIT39>* Result) noexcept = 0;
  virtual HResult AddZagranica(TKogoDanePIT Kogo, IPtr<IZrodloPIT39Zagranica>* Result) noexcept = 0;
  // Some item of the person holds a value.
  virtual bool HasData(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~IZrodloPIT39Col() = default;
};

// A month of the year, 1 to 12.
using TMiesiac = std::int32_t;

// The advances of one person, for one kind of return.
class IZaliczki : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{F919B29F-BAD8-4345-8DED-C9C77C4F9EC3}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;

 protected:
  ~IZaliczki() = default;
};

// One income source of the advances: its amounts as the return shows them.
class IZaliczkiZrodloBase : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{F2F6A418-F394-4ED5-A7CC-EEA0BA9DB72E}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyCurrency> GetPrzychod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetStrata() noexcept = 0;

 protected:
  ~IZaliczkiZrodloBase() = default;
};

// A source with the advance the person gives.
class IZaliczkiZrodlo : public IZaliczkiZrodloBase {
 public:
  static constexpr GUID IID = MakeGUID("{356B0E58-36D9-4D79-98EF-B277AC14C564}");
  using BaseInterface = IZaliczkiZrodloBase;

  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;

 protected:
  ~IZaliczkiZrodlo() = default;
};

// A source with the 50 % deductible costs.
class IZaliczkiZrodloArt22Ust9 : public IZaliczkiZrodlo {
 public:
  static constexpr GUID IID = MakeGUID("{F0667A3D-D2BB-435C-90C1-FDBBD88AF091}");
  using BaseInterface = IZaliczkiZrodlo;

  virtual IPtr<IAsyCurrency> GetPrzychod50Proc() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKoszty50Proc() noexcept = 0;

 protected:
  ~IZaliczkiZrodloArt22Ust9() = default;
};

// The business source.
class IZaliczkiDzialGosp : public IZaliczkiZrodloBase {
 public:
  static constexpr GUID IID = MakeGUID("{8CDCCD30-C1A8-4799-B8A2-ECD0FE93EF1E}");
  using BaseInterface = IZaliczkiZrodloBase;

  virtual IPtr<IAsyCurrency> GetDochodDG() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczka() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkaNalezna() noexcept = 0;

 protected:
  ~IZaliczkiDzialGosp() = default;
};

// The business source of the scale return in a year whose advance due has
// two sub-positions (the 2017 return): the sum of the advances due and the
// advances of the simplified method. In a year without them both are nil,
// and there ZaliczkaNalezna is nil.
class IZaliczkiDzialGospPodpozycje : public IZaliczkiDzialGosp {
 public:
  static constexpr GUID IID = MakeGUID("{39375BFA-D65E-48AC-AA3E-4519D0D5DC36}");
  using BaseInterface = IZaliczkiDzialGosp;

  virtual IPtr<IAsyCurrency> GetSumaNaleznychZaliczek() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiMetodaUproszczona() noexcept = 0;

 protected:
  ~IZaliczkiDzialGospPodpozycje() = default;
};

// The advances of one person on the scale return, by income source.
class IZaliczkiSkala : public IZaliczki {
 public:
  static constexpr GUID IID = MakeGUID("{0C7E267B-B9CA-4922-B13A-7CF686CD42A0}");
  using BaseInterface = IZaliczki;

  virtual IPtr<IZaliczkiZrodloArt22Ust9> GetStosunekPracy() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetEmeryturaKraj() noexcept = 0;
  virtual IPtr<IZaliczkiDzialGosp> GetDzialGosp() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetDSPR() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetDzialOsob() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetNajem() noexcept = 0;
  virtual IPtr<IZaliczkiZrodloArt22Ust9> GetPrawaAutor() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetOdplatneZbycie() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetInneZrodla() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiWplacone() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Tak() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Nie() noexcept = 0;
  // The monthly amounts: nil for a month outside 1 to 12.
  virtual IPtr<IAsyCurrency> GetPodatekArt44ust1b(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetOdsetkiArt22eUst1(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiArt44ust1(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiArt44ust1a(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNaleznPodatekArt30gM(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconPodatekArt30gM(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconZalArt44Ust1M(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiArt44ust1Razem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNaleznPodatekArt30gMRazem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconPodatekArt30gMRazem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconZalArt44Ust1MRazem() noexcept = 0;

 protected:
  ~IZaliczkiSkala() = default;
};

class IZaliczkiSkalaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{FF104EBD-5999-42FC-A8F6-E3FF0BD02755}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person (another one even when the person has one);
  // nil when the change is refused.
  virtual HResult Add(TKogoDanePIT pKogo, IPtr<IZaliczkiSkala>* Result) noexcept = 0;
  virtual bool Exist(TKogoDanePIT pKogo) noexcept = 0;

 protected:
  ~IZaliczkiSkalaCol() = default;
};

// The business source of the PIT-36L with the advance due.
class IZaliczkiDGLiniowka : public IZaliczkiZrodloBase {
 public:
  static constexpr GUID IID = MakeGUID("{C9AA026B-9423-4838-992D-32E69073E2F7}");
  using BaseInterface = IZaliczkiZrodloBase;

  virtual IPtr<IAsyCurrency> GetZaliczkaNalezna() noexcept = 0;

 protected:
  ~IZaliczkiDGLiniowka() = default;
};

// The PIT-36L business source in a year whose advance due has two
// sub-positions (the 2017 return); nil otherwise, as ZaliczkaNalezna is
// there.
class IZaliczkiDGLiniowkaPodpozycje : public IZaliczkiDGLiniowka {
 public:
  static constexpr GUID IID = MakeGUID("{921D1133-5AEC-484B-8BEB-5D7A71D1ED8B}");
  using BaseInterface = IZaliczkiDGLiniowka;

  virtual IPtr<IAsyCurrency> Getpp1ZaliczkaDG() noexcept = 0;
  virtual IPtr<IAsyCurrency> Getpp2ZaliczkaDG() noexcept = 0;

 protected:
  ~IZaliczkiDGLiniowkaPodpozycje() = default;
};

// The advances of one person on the PIT-36L.
class IZaliczkiPIT36L : public IZaliczki {
 public:
  static constexpr GUID IID = MakeGUID("{15AAC499-E00C-48BF-85AA-E8013B14E30E}");
  using BaseInterface = IZaliczki;

  virtual IPtr<IZaliczkiDGLiniowka> GetDzialGosp() noexcept = 0;
  virtual IPtr<IZaliczkiZrodlo> GetDSPR() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiWplacone() noexcept = 0;
  // The monthly amounts: nil for a month outside 1 to 12.
  virtual IPtr<IAsyCurrency> GetPodatekArt44ust1b(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetOdsetkiArt22eUst1(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiArt44ust1(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNaleznPodatekArt30gM(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconPodatekArt30gM(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconZalArt44Ust1Pkt1M(TMiesiac pMiesiac) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaliczkiArt44ust1Razem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNaleznPodatekArt30gRazem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconPodatekArt30gRazem() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZaplaconZalArt44Ust1Pkt1Razem() noexcept = 0;

 protected:
  ~IZaliczkiPIT36L() = default;
};

// The PIT-36L advances in a year whose return settles against one typed
// sum of the advances paid (the 2017 return): the yes / no that goes with
// that sum. Nil in a year without it.
class IZaliczkiPIT36LWplacone : public IZaliczkiPIT36L {
 public:
  static constexpr GUID IID = MakeGUID("{E63205CD-A9EF-448D-A5E4-CA4C0F3D4C7E}");
  using BaseInterface = IZaliczkiPIT36L;

  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Tak() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Nie() noexcept = 0;

 protected:
  ~IZaliczkiPIT36LWplacone() = default;
};

class IZaliczkiPIT36LCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{CD794D52-5B2F-4F61-80F8-8D65E56DA600}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  virtual HResult Add(TKogoDanePIT pKogo, IPtr<IZaliczkiPIT36L>* Result) noexcept = 0;
  virtual bool Exist(TKogoDanePIT pKogo) noexcept = 0;

 protected:
  ~IZaliczkiPIT36LCol() = default;
};

// The monthly lump-sum tax of art. 44 ust. 1b of one person on the PIT-38.
class IZaliczkiPIT38 : public IZaliczki {
 public:
  static constexpr GUID IID = MakeGUID("{64777346-A55F-4223-9C39-18EAEFAA277B}");
  using BaseInterface = IZaliczki;

  virtual IPtr<IAsyCurrency> GetPodatekArt44ust1b(TMiesiac pMiesiac) noexcept = 0;

 protected:
  ~IZaliczkiPIT38() = default;
};

class IZaliczkiPIT38Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{1969AF14-2C37-4D2D-AEB8-F8E625347FD7}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  virtual HResult Add(TKogoDanePIT pKogo, IPtr<IZaliczkiPIT38>* Result) noexcept = 0;
  virtual bool Exist(TKogoDanePIT pKogo) noexcept = 0;

 protected:
  ~IZaliczkiPIT38Col() = default;
};

// The monthly lump-sum tax of art. 44 ust. 1b of one person on the PIT-39.
class IZaliczkiPIT39 : public IZaliczki {
 public:
  static constexpr GUID IID = MakeGUID("{7D20B8A8-4BFE-4F31-8717-2335C2B37B6F}");
  using BaseInterface = IZaliczki;

  virtual IPtr<IAsyCurrency> GetPodatekArt44ust1b(TMiesiac pMiesiac) noexcept = 0;

 protected:
  ~IZaliczkiPIT39() = default;
};

class IZaliczkiPIT39Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{B4C148B9-F2E6-4E2D-BA62-014EC14F15A3}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  virtual HResult Add(TKogoDanePIT pKogo, IPtr<IZaliczkiPIT39>* Result) noexcept = 0;
  virtual bool Exist(TKogoDanePIT pKogo) noexcept = 0;

 protected:
  ~IZaliczkiPIT39Col() = default;
};

// The lump-sum advances of one person on the PIT-28.
class IZaliczkiPIT28 : public IZaliczki {
 public:
  static constexpr GUID IID = MakeGUID("{6D0E8558-4235-4F1A-B3BF-2F58D6A95433}");
  using BaseInterface = IZaliczki;

  virtual IPtr<IAsyCurrency> GetZaliczkiWplacone() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Tak() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetZaliczkiWplacone_DodatkDzialan_Nie() noexcept = 0;
  // Nil for a month outside 1 to 12.
  virtual IPtr<IAsyCurrency> GetRyczalt(TMiesiac pMiesiac) noexcept = 0;

 protected:
  ~IZaliczkiPIT28() = default;
};

class IZaliczkiPIT28Col : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{9005DF5A-5BAA-4185-B1EE-E578F0E21B51}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  virtual HResult Add(TKogoDanePIT pKogo, IPtr<IZaliczkiPIT28>* Result) noexcept = 0;
  virtual bool Exist(TKogoDanePIT pKogo) noexcept = 0;

 protected:
  ~IZaliczkiPIT28Col() = default;
};

// The tax one person paid abroad in one country on foreign business
// income, taxed on the scale and at the linear rate. The country follows
// the business items and cannot be edited.
class IPodatekZaplaconyZaGranicaItem : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{7BB5A519-664A-4119-A6C3-52DE11F0E41F}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyText> GetKraj() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatekSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatekLiniowka() noexcept = 0;

 protected:
  ~IPodatekZaplaconyZaGranicaItem() = default;
};

// The countries of one person.
class IPodatekZaplaconyZaGranica : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{B9A74050-17E5-494D-8261-D35A4C1E6CA2}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  // A new entry; nil when the change is refused or the entry is not needed.
  virtual HResult Add(IPtr<IPodatekZaplaconyZaGranicaItem>* Result) noexcept = 0;

 protected:
  ~IPodatekZaplaconyZaGranica() = default;
};

class IPodatekZaplaconyZaGranicaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{39440F98-D0AD-42AB-8018-690E649856FD}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new collection of the person; nil when the change is refused or the
  // collection is not needed.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IPodatekZaplaconyZaGranica>* Result) noexcept = 0;

 protected:
  ~IPodatekZaplaconyZaGranicaCol() = default;
};

// The contributions of one person for one form of taxation, with the
// taxable income and the tax due the return computes (result answers).
class ISkladkiZus : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{587E14FA-D53E-4630-BCD9-8BB0F0144C5C}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyCurrency> GetSpoleczne() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSpoleczneZagranica() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZdrowotne() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetZdrowotneZagranica() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDochodDoOpodatkowania() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPodatekNalezny() noexcept = 0;

 protected:
  ~ISkladkiZus() = default;
};

// The contributions of one person: one section per form of taxation.
class ISkladkiZusPodatnika : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{504171C9-366C-429E-80EC-F6FD267E8CE2}");
  using BaseInterface = IAsyNode;

  virtual IPtr<ISkladkiZus> GetSkala() noexcept = 0;
  virtual IPtr<ISkladkiZus> GetLiniowka() noexcept = 0;
  virtual IPtr<ISkladkiZus> GetRyczalt() noexcept = 0;

 protected:
  ~ISkladkiZusPodatnika() = default;
};

// The one item of the contributions module, for both persons.
class ISkladkiZusItem : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{CEBDCBC9-2BD3-4276-8F6C-B5E29B72A6C0}");
  using BaseInterface = IAsyNode;

  virtual IPtr<ISkladkiZusPodatnika> GetPodatnik() noexcept = 0;
  virtual IPtr<ISkladkiZusPodatnika> GetMalzonek() noexcept = 0;
  // Nil for a value other than the taxpayer or the spouse.
  virtual IPtr<ISkladkiZusPodatnika> SkladkiPodatnika(TKogoDanePIT Kogo) noexcept = 0;

 protected:
  ~ISkladkiZusItem() = default;
};

class ISkladkiZusCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{1DC836C0-6AF9-4017-B774-0124E292DAAF}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The item, made when there is none; nil when the change is refused.
  virtual HResult Add(IPtr<ISkladkiZusItem>* Result) noexcept = 0;

 protected:
  ~ISkladkiZusCol() = default;
};

// One parent's claim for one child: the whole year or single months, the
// relief amount due when the person computes it, and its sub-item.
class IUlgaNaDzieciDzieckoPodatnikInfo : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{E67F4A03-33BA-4694-8B3B-D83BB5D608BD}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyBoolean> GetOdliczenieCalyRok() noexcept = 0;
  // Month 1 to 12; nil for another.
  virtual IPtr<IAsyBoolean> GetOdliczenieMiesiac(std::int32_t Index) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzyslugujacaKwota() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetppPrzyslugujacaKwota() noexcept = 0;

 protected:
  ~IUlgaNaDzieciDzieckoPodatnikInfo() = default;
};

// One child: the identity and the claim of each parent.
class IUlgaNaDzieciDziecko : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{85614F2A-6C3E-4367-9456-D0BC5F446505}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyText> GetPesel() noexcept = 0;
  virtual IPtr<IAsyText> GetImie() noexcept = 0;
  virtual IPtr<IAsyText> GetNazwisko() noexcept = 0;
  virtual IPtr<IAsyDate> GetDataUrodzenia() noexcept = 0;
  virtual IPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetPodatnik() noexcept = 0;
  virtual IPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetMalzonek() noexcept = 0;

 protected:
  ~IUlgaNaDzieciDziecko() = default;
};

class IUlgaNaDzieciDzieckoCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{6923DD1F-60D5-4BE2-8517-B80C24146DEA}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // One new child.
  virtual HResult Add(IPtr<IUlgaNaDzieciDziecko>* Result) noexcept = 0;
  // Count new children, with one notification for all of them.
  virtual HResult Add(std::uint8_t Count,
                      std::vector<IPtr<IUlgaNaDzieciDziecko>>* Result) noexcept = 0;

 protected:
  ~IUlgaNaDzieciDzieckoCol() = default;
};

// One person's answers: how the relief is computed, which income limit
// applies, and the contributions and amounts of the extra refund.
class IUlgaNaDzieciPodatnik : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{2EB0E58A-8F0F-4429-9FC1-6A9BB2EB673E}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyBoolean> GetSposobObliczaniaSamodzielnie() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgramMiesiace() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgram() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDochodMalzonkowWZwiazkuPrzezCalyRok() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDochodOsSamotnieWychowujacejDziecko() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetDochodOsNiePozostajacejWZwiazku() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_SkladNaUbezpSpoleczIZdrow() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpoleczPIT28() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowPIT36L() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowPIT28() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowPIT16A() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowPIT19A() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_PrzyslugKwRoznicy() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36PIT37_ppPrzyslugKwRoznicy() noexcept = 0;

 protected:
  ~IUlgaNaDzieciPodatnik() = default;
};

// The return-wide answers of the child relief.
class IUlgaNaDzieci : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{C0F2E674-2BED-40FA-9BFA-0923DE65F62C}");
  using BaseInterface = IAsyNode;

  // The extra refund computed by the program, or by the user.
  virtual IPtr<IAsyBoolean>
  GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram() noexcept = 0;
  virtual IPtr<IAsyBoolean>
  GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie() noexcept = 0;
  virtual IPtr<IUlgaNaDzieciPodatnik> GetPodatnik() noexcept = 0;
  virtual IPtr<IUlgaNaDzieciPodatnik> GetMalzonek() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKwotaDzielonaMiedzyMalzonkow() noexcept = 0;
  virtual IPtr<IUlgaNaDzieciDzieckoCol> GetDzieci() noexcept = 0;

 protected:
  ~IUlgaNaDzieci() = default;
};

class IUlgaNaDzieciCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{37EB8E40-6C8B-4E3B-9AF7-0ADC58F638DD}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The module's one item, made when there is none; nil when the change is
  // refused.
  virtual HResult Add(IPtr<IUlgaNaDzieci>* Result) noexcept = 0;

 protected:
  ~IUlgaNaDzieciCol() = default;
};

// The amounts one person gives for one kind of return: the donation and
// the parts of it deducted within the limit (public benefit, religious
// worship, blood donation) and under separate acts.
class IKwotyDarowizny : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{053B0E5C-3D48-409B-B24A-A4012BBC5E6F}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyCurrency> GetKwotaDarowizny() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDarowiznaLimitowanaPozytekPublicznyKw() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDarowiznaLimitowanaKultReligijnyKw() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDarowiznaLimitowanaKrwiodawstwoKw() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetDarowiznaOdrebneUstawyKw() noexcept = 0;

 protected:
  ~IKwotyDarowizny() = default;
};

// One donation: the donee and the amounts of both persons for the scale
// return and for the lump-sum return.
class IDarowizna : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{94387BE8-4E84-4A8F-9C62-0B557F0070F3}");
  using BaseInterface = IAsyNode;

  virtual IPtr<IAsyText> GetNazwaObdarowanego() noexcept = 0;
  virtual IPtr<IAsyText> GetKrajObdarowanego() noexcept = 0;
  virtual IPtr<IKwotyDarowizny> GetPodatnikSkala() noexcept = 0;
  virtual IPtr<IKwotyDarowizny> GetPodatnikRyczalt() noexcept = 0;
  virtual IPtr<IKwotyDarowizny> GetMalzonekSkala() noexcept = 0;
  virtual IPtr<IKwotyDarowizny> GetMalzonekRyczalt() noexcept = 0;

 protected:
  ~IDarowizna() = default;
};

class IDarowiznaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{56D0F594-043B-4864-A355-9DC8E290D02C}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new donation; nil when the change is refused.
  virtual HResult Add(IPtr<IDarowizna>* Result) noexcept = 0;

 protected:
  ~IDarowiznaCol() = default;
};

// The rehabilitation expenses of one person for one kind of return.
class IRehabilitacja : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{D2FCDF37-16D7-4544-82A3-916117C30E5A}");
  using BaseInterface = IAsyNode;

  // Month 1 to 12 (nil for another): the medicine expenses of the month
  // and the part of them to deduct.
  virtual IPtr<IAsyCurrency> GetLeki(std::int32_t Month) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetLekiDoOdliczenia(std::int32_t Month) noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPies() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSamochod() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPrzewodnik() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetNielimitowane() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetRehabNieObliczajAutomatem() noexcept = 0;

 protected:
  ~IRehabilitacja() = default;
};

class IRehabilitacjaForma : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{7D77AD6D-0A94-46C2-AB22-1D28E5B1E068}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IRehabilitacja> GetSkala() noexcept = 0;
  virtual IPtr<IRehabilitacja> GetRyczalt() noexcept = 0;

 protected:
  ~IRehabilitacjaForma() = default;
};

class IRehabilitacjaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{7D9CBB18-6180-40A6-A907-0A35246E3826}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The person's item, made when the person has none; nil when the change
  // is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IRehabilitacjaForma>* Result) noexcept = 0;

 protected:
  ~IRehabilitacjaCol() = default;
};

// The wrongly received benefits one person paid back, for the scale
// return and for the lump-sum return.
class IZwrotNienalezniePobranychSwiadczen : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{70972778-6E9E-48AB-8C92-2C63D1088532}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetRyczalt() noexcept = 0;

 protected:
  ~IZwrotNienalezniePobranychSwiadczen() = default;
};

class IZwrotNienalezniePobranychSwiadczenCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{4F3B90BB-BD9A-4257-8A17-AA9D4B17EA71}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // The person's item, made when the person has none; nil when the change
  // is refused.
  virtual HResult Add(TKogoDanePIT Kogo,
                      IPtr<IZwrotNienalezniePobranychSwiadczen>* Result) noexcept = 0;

 protected:
  ~IZwrotNienalezniePobranychSwiadczenCol() = default;
};

// The internet relief of one person: whether it was used the year before
// and the amounts on the scale and lump-sum returns.
class IInternet : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{C8BB8C70-1495-447E-9BAD-AAF845893330}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetKorzystalRokPoprzedni() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetRyczalt() noexcept = 0;

 protected:
  ~IInternet() = default;
};

class IInternetCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{8A6E9141-D056-4851-91E6-64554CC2CECB}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IInternet>* Result) noexcept = 0;

 protected:
  ~IInternetCol() = default;
};

// The new-technology relief of one person, on the scale return only.
class INoweTechnologie : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{420BA864-C8E1-4C27-808D-27CEBC328BDB}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwota() noexcept = 0;

 protected:
  ~INoweTechnologie() = default;
};

class INoweTechnologieCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{D1728D42-1355-42D9-8676-ABE193D8220F}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<INoweTechnologie>* Result) noexcept = 0;

 protected:
  ~INoweTechnologieCol() = default;
};

// The IKZE payments of one person, by form of taxation.
class IIKZE : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{91E2D219-D8CE-4F4E-B69A-90ACE24EE9B1}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetLiniowka() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetRyczalt() noexcept = 0;

 protected:
  ~IIKZE() = default;
};

class IIKZECol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{0D9C1471-360F-4C9F-B9DD-FA95CD3142B0}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IIKZE>* Result) noexcept = 0;

 protected:
  ~IIKZECol() = default;
};

// The relief for training apprentices of one person.
class IWyszkolUczniow : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{1130ED87-FD7F-4CBC-B6F8-9E08A23041C9}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetRyczalt() noexcept = 0;

 protected:
  ~IWyszkolUczniow() = default;
};

class IWyszkolUczniowCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{2D5AAA60-D274-4996-975D-2A9056B817FD}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IWyszkolUczniow>* Result) noexcept = 0;

 protected:
  ~IWyszkolUczniowCol() = default;
};

// The social contributions of one person paid under an activation
// contract.
class ISkladkiSpolGosp : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{91406791-1D85-438A-9265-643D59856191}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetRyczalt() noexcept = 0;

 protected:
  ~ISkladkiSpolGosp() = default;
};

class ISkladkiSpolGospCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{ED2B7F94-B4B0-493C-9480-387586DB424A}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<ISkladkiSpolGosp>* Result) noexcept = 0;

 protected:
  ~ISkladkiSpolGospCol() = default;
};

// The abolition relief of one person by form of taxation: how it was
// computed, the social contributions that concern it and its amount.
class IUlgaAbolicyjna : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{1318D285-BD7E-4388-8C0B-311CF412F6C6}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobSkalaPrzezProgram() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobSkalaSamodzielnie() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaSkala() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobRyczaltPrzezProgram() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobRyczaltSamodzielnie() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gRyczalt() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaRyczalt() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobLiniowkaPrzezProgram() noexcept = 0;
  virtual IPtr<IAsyBoolean> GetSposobLiniowkaSamodzielnie() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gLiniowka() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaLiniowka() noexcept = 0;

 protected:
  ~IUlgaAbolicyjna() = default;
};

class IUlgaAbolicyjnaCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{F6EDE485-495D-40EF-A641-5A6FB53E715F}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IUlgaAbolicyjna>* Result) noexcept = 0;

 protected:
  ~IUlgaAbolicyjnaCol() = default;
};

// Other deductions from income of one person.
class IInneOdliczeniaOdDochodu : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{DF4845BD-1E36-4147-B729-B89EA0BCF8F2}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaSkala() noexcept = 0;
  virtual IPtr<IAsyText> GetOpisSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaRyczalt() noexcept = 0;
  virtual IPtr<IAsyText> GetOpisRyczalt() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36L_ppInneOdliczenNiewymPowyzej() noexcept = 0;

 protected:
  ~IInneOdliczeniaOdDochodu() = default;
};

class IInneOdliczeniaOdDochoduCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{B3794C92-3331-40EE-B881-0C940545AEF8}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IInneOdliczeniaOdDochodu>* Result) noexcept = 0;

 protected:
  ~IInneOdliczeniaOdDochoduCol() = default;
};

// Other deductions from tax of one person.
class IInneOdliczeniaOdPodatku : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{F855232B-BE04-4EC1-886C-24E34668A39E}");
  using BaseInterface = IAsyNode;

  virtual TKogoDanePIT GetKogo() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaSkala() noexcept = 0;
  virtual IPtr<IAsyText> GetOpisSkala() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetKwotaRyczalt() noexcept = 0;
  virtual IPtr<IAsyText> GetOpisRyczalt() noexcept = 0;
  virtual IPtr<IAsyCurrency> GetPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej() noexcept = 0;

 protected:
  ~IInneOdliczeniaOdPodatku() = default;
};

class IInneOdliczeniaOdPodatkuCol : public IAsyCollection {
 public:
  static constexpr GUID IID = MakeGUID("{6EC33B06-BE45-4EBA-8E29-57FA87844E34}");
  using BaseInterface = IAsyCollection;
  using IAsyCollection::Add;

  // A new item of the person; nil when the person has one already or the
  // change is refused.
  virtual HResult Add(TKogoDanePIT Kogo, IPtr<IInneOdliczeniaOdPodatku>* Result) noexcept = 0;

 protected:
  ~IInneOdliczeniaOdPodatkuCol() = default;
};

VAXO_ASY_MODULE_INTERFACE(IPodatnikCol, "{4CCB7170-6B20-4BB9-9F61-0A31400C05A9}");

#undef VAXO_ASY_MODULE_INTERFACE

// The host's dialogs; the library calls them synchronously from the
// assistant's operations. Declared without an identifier.
class IAsystentDialogs : public IInterface {
 public:
  static constexpr GUID IID = GUID{};

  // Never called by the library.
  virtual void Zarezerwowana1() noexcept = 0;
  // The settlement kind the answers need: 0 spouses jointly, 1 spouses
  // separately, 2 cancel, anything else accepts the proposal.
  virtual std::uint8_t PytanieOKonwersje(std::string_view Tekst, bool MalzonkowieDostepni,
                                         bool RazemDostepne) noexcept = 0;
  virtual bool PytanieTakNie(std::string_view Tekst) noexcept = 0;
  // 0 for the first answer, 1 for the second.
  virtual std::uint8_t PytanieWybor(std::string_view Tekst) noexcept = 0;
  virtual void Komunikat(std::string_view Tekst) noexcept = 0;
  virtual std::uint8_t PytanieOOsobe(std::string_view Tekst, TKogoDanePIT Kogo) noexcept = 0;
  // Never called by the library.
  virtual void Zarezerwowana7() noexcept = 0;
  virtual std::uint8_t Pytanie(std::string_view Tekst) noexcept = 0;

 protected:
  ~IAsystentDialogs() = default;
};

class IAsystent : public IAsyNode {
 public:
  static constexpr GUID IID = MakeGUID("{620D46E5-C265-4C33-BA0F-85DF356D4280}");
  using BaseInterface = IAsyNode;

  // The modules' collections; nil for a module this library does not have.
  virtual IPtr<IDaneIdentyfikacyjneCol> GetDaneIdentyfikacyjne() noexcept = 0;
  virtual IPtr<IDzialGospZasadyOgolneCol> GetDGZasadyOgolne() noexcept = 0;
  virtual IPtr<IDzialGospRyczaltCol> GetDGRyczalt() noexcept = 0;
  virtual IPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> GetZwolnienieRyczalt() noexcept = 0;
  virtual IPtr<IStosunekPracyCol> GetStosunekPracy() noexcept = 0;
  virtual IPtr<IEmeryturaCol> GetEmerytura() noexcept = 0;
  virtual IPtr<IDzialalnoscOsobistaCol> GetDzialalnoscOsobista() noexcept = 0;
  virtual IPtr<IPrawaAutorskieCol> GetPrawaAutorskie() noexcept = 0;
  virtual IPtr<IDzialySpecjalneProdukcjiRolnejCol> GetDzialySpecjalneProdukcjiRolnej() noexcept = 0;
  virtual IPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>
  GetDzialySpecjalneProdukcjiRolnejBezKsiag() noexcept = 0;
  virtual IPtr<INajemSkalaCol> GetNajemSkala() noexcept = 0;
  virtual IPtr<INajemRyczaltCol> GetNajemRyczalt() noexcept = 0;
  virtual IPtr<ISprzPrzetProdRosZwierzRyczaltCol> GetSprzPrzetProdRosZwierzRyczal() noexcept = 0;
  virtual IPtr<IOdplatneZbycieRzeczyArt10Col> GetOdplatneZbycieRzeczyArt10() noexcept = 0;
  virtual IPtr<IInneZrodlaCol> GetInneZrodla() noexcept = 0;
  virtual IPtr<IDzialalnoscNierejestrowanaCol> GetDzialalnoscNierejestrowana() noexcept = 0;
  virtual IPtr<IZrodloPIT38Col> GetZrodlaPIT38() noexcept = 0;
  virtual IPtr<IZrodloPIT39Col> GetZrodlaPIT39() noexcept = 0;
  virtual IPtr<IZaliczkiSkalaCol> GetZaliczkiSkala() noexcept = 0;
  virtual IPtr<IZaliczkiPIT36LCol> GetZaliczkiPIT36L() noexcept = 0;
  virtual IPtr<IZaliczkiPIT38Col> GetZaliczkiPIT38() noexcept = 0;
  virtual IPtr<IZaliczkiPIT39Col> GetZaliczkiPIT39() noexcept = 0;
  virtual IPtr<IZaliczkiPIT28Col> GetZaliczkiPIT28() noexcept = 0;
  virtual IPtr<IPodatekZaplaconyZaGranicaCol> GetPodatekZaplaconyZaGranica() noexcept = 0;
  virtual IPtr<ISkladkiZusCol> GetSkladkiZus() noexcept = 0;
  // The return the answers fill; nil while none is held.
  virtual IPtr<IDataTransferSet> GetZestaw() noexcept = 0;
  // The set must come from this library file.
  virtual HResult SetZestaw(IDataTransferSet* Value) noexcept = 0;
  virtual IPtr<IUlgaNaDzieciCol> GetUlgaNaDzieci() noexcept = 0;
  virtual IPtr<IDarowiznaCol> GetDarowizny() noexcept = 0;
  virtual IPtr<IRehabilitacjaCol> GetRehabilitacja() noexcept = 0;
  virtual IPtr<IZwrotNienalezniePobranychSwiadczenCol>
  GetZwrotNienalezniePobranychSwiadczen() noexcept = 0;
  virtual IPtr<IInternetCol> GetInternet() noexcept = 0;
  virtual IPtr<INoweTechnologieCol> GetNoweTechnologie() noexcept = 0;
  virtual IPtr<IIKZECol> GetIKZE() noexcept = 0;
  virtual IPtr<IWyszkolUczniowCol> GetWyszkolUczniow() noexcept = 0;
  virtual IPtr<ISkladkiSpolGospCol> GetSkladkiSpolGosp() noexcept = 0;
  virtual IPtr<IUlgaAbolicyjnaCol> GetUlgaAbolicyjna() noexcept = 0;
  virtual IPtr<IInneOdliczeniaOdDochoduCol> GetInneOdliczeniaOdDochodu() noexcept = 0;
  virtual IPtr<IInneOdliczeniaOdPodatkuCol> GetInneOdliczeniaOdPodatku() noexcept = 0;
  // Always nil: the taxpayers' collection is never made.
  virtual IPtr<IPodatnikCol> GetPodatnicy() noexcept = 0;
  // The input forms the host manages.
  virtual HResult DodajPIT11(std::string_view Version, TKogoDanePIT Kogo,
                             bool* Result) noexcept = 0;
  virtual HResult UsunPIT11(TKogoDanePIT Kogo, std::int32_t Index) noexcept = 0;
  virtual HResult DodajPITR(TKogoDanePIT Kogo, bool* Result) noexcept = 0;
  virtual HResult UsunPITR(TKogoDanePIT Kogo, std::int32_t Index) noexcept = 0;
  virtual HResult DodajPITRdoPIT11(TKogoDanePIT Kogo, std::int32_t Index,
                                   bool* Result) noexcept = 0;
  virtual HResult UsunPITRzPIT11(TKogoDanePIT Kogo, std::int32_t Index) noexcept = 0;
  virtual HResult DodajPIT40A11A(TKogoDanePIT Kogo, bool* Result) noexcept = 0;
  virtual HResult UsunPIT40A11A(TKogoDanePIT Kogo, std::int32_t Index) noexcept = 0;
  virtual HResult DodajPIT8C(TKogoDanePIT Kogo, bool* Result) noexcept = 0;
  virtual HResult UsunPIT8C(TKogoDanePIT Kogo, std::int32_t Index) noexcept = 0;
  // The assistant keeps one reference to the dialogs; nil forgets them.
  virtual void SetAsystentDialogs(IAsystentDialogs* Value) noexcept = 0;
  virtual IPtr<IAsystentDialogs> GetAsystentDialogs() noexcept = 0;
  // Reads the answers back from the forms (the first time after SetZestaw,
  // rebuilds them).
  virtual HResult Update() noexcept = 0;
  // Lets go of the return.
  virtual HResult ReleseZestaw() noexcept = 0;
  virtual HResult WygenerujZaliczki() noexcept = 0;
  virtual HResult WygenerujSkladkiZUS() noexcept = 0;
  // Does nothing.
  virtual void ShowDebugWindow() noexcept = 0;
  // The user moved to another page.
  virtual HResult DoOnChangeBookmark() noexcept = 0;

 protected:
  ~IAsystent() = default;
};

}  // namespace vaxo
