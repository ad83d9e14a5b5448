/*
 * Gives the forms of a return their own abstract types, so that the compiler and QueryInterface
 * can tell the wrappers apart; the types hold no data. Control starts at IDataTransferSet, whose
 * getters answer the outer forms, and goes down through the getters of those forms, at times by
 * several levels: a PITSkala answers an SSER, which answers an SSERA. Simple forms extend
 * IDataTransferForm, while the main returns and SSER extend IDataTransferPITForm and can also be
 * asked by TVaxo kind. Callers test the HResult first and nil second, since a failed call leaves
 * the result variable as it was.
 */
#pragma once
// The per-form wrappers of a return as the program sees them: one interface
// per kind of form. A main return hands out its attachments: each getter
// answers the attachment at an index (counted from 0), for a person where
// the attachment belongs to one; with CreateNew it first adds every missing
// attachment up to that index, without it it never creates anything and
// answers nil for a missing one. A negative index answers nil. Counts are
// the numbers of attachments the wrapper holds. The rules of
// data_transfer_types.h apply.
#include <cstdint>

#include "shared/data_transfer_form.h"
#include "shared/data_transfer_kinds.h"

namespace vaxo {

// ---- Attachments and single forms without operations of their own ----

class IDataTransferPITB : public IDataTransferForm {
 public:
  // The id by which QueryInterface knows the interface. An interface that adds no operation has
  // the same table of operations as its parent, so at run time this id is what sets it apart. It
  // must therefore differ from every other id and have the same value in the library and in the
  // program.
  static constexpr GUID IID = MakeGUID("{81AD4E25-3101-4243-9E8F-D0BC7343952D}");
  using BaseInterface = IDataTransferForm;

 protected:
  // Protected, so a delete through an interface pointer does not compile for a caller; the object
  // ends by its reference count. Not virtual, so the destructor takes no slot in the table that
  // both sides share. Making it public or virtual would break one of these two rules. The same
  // holds for the destructor of each interface below.
  ~IDataTransferPITB() = default;
};

// An attachment of the return as a whole: PITSkala and PIT28 both hand it out by index alone, so
// on a joint return there is one list and not one per spouse.
class IDataTransferPITD : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{6BF9EE88-283F-4462-A161-50F18FADEF62}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITD() = default;
};

// Handed out by the same two returns as PITD and, like it, without a person. Its positions are
// reached through the operations of IDataTransferForm.
class IDataTransferPIT2K : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{AC76CC90-3B70-4F3D-8B21-DF88071C0461}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPIT2K() = default;
};

// The third attachment that PITSkala and PIT28 keep for the whole return. PIT36L has no typed
// getter for it.
class IDataTransferPITO : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{F7F3E55C-661B-4E3B-AD5F-7A6688EF3E70}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITO() = default;
};

// PITSkala keeps a list of these per person, PIT36L a single one. An index thus means something
// only together with the return, and on PITSkala also with the person it was asked for.
class IDataTransferPITZ : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{9E02C5CF-1F2B-4F31-9326-51BC5F6B0B68}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITZ() = default;
};

// Shared by four returns: PITSkala asks for a person as well, while PIT36L, PIT38 and PIT39 take
// only an index.
class IDataTransferPITZG : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{66BEAFD8-E5DE-4143-9391-D755D3FF1BC2}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITZG() = default;
};

class IDataTransferPITDS : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{74882C58-EF06-4E8A-A050-F88A899C7908}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITDS() = default;
};

class IDataTransferPITBR : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{89F4AB58-5267-485D-847D-C6839AE625FE}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITBR() = default;
};

// PITSkala is the one return here with a typed getter for it, and that getter needs a person.
class IDataTransferPITM : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{1A963FCB-8682-4B7B-B982-5193289EEC60}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITM() = default;
};

// A separate type from PITTPNew: neither extends the other, so an IPtr of one does not fit a
// getter of the other. This one has no attachment getters, while PITTPNew has three.
class IDataTransferPITTP : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{749B484A-5761-4BDA-AFAB-B10B6A3D7A24}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITTP() = default;
};

// TVaxo has no value for this kind, so it is asked for through GetDataTransferPITMIT of PITSkala
// or PIT36L and not by kind through GetPIT.
class IDataTransferPITMIT : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{C076CA57-C7D1-49A8-8ACD-F338227F227C}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITMIT() = default;
};

class IDataTransferSPRMT : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{13DC27B4-18C4-4A18-A3A7-CFB191363516}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferSPRMT() = default;
};

// An attachment of an attachment: it is reached from an SSER, which itself comes from a PITSkala
// for one person. That is why its getter needs no person of its own.
class IDataTransferSSERA : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{C975A0F8-8FC6-4004-AA02-563CA9E631BF}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferSSERA() = default;
};

class IDataTransferSSEA : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{25E047D7-DFD3-4A50-BDDC-396BE83CE9B8}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferSSEA() = default;
};

// Handed out by the main returns from PITSkala to PITCFC and also by PITTPNew, in each case by
// index without a person. ZAP3 has no getter for it.
class IDataTransferORDZU : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{276C1814-DAE1-47F6-955E-5ACBCED0C4DF}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferORDZU() = default;
};

// Both an attachment and a form of its own: the main returns, ZAP3, PITOP and PITTPNew hand it
// out, and so does IDataTransferSet::GetUPOA. The type does not tell which of them a wrapper came
// from, so a caller that needs the owner must remember it.
class IDataTransferUPOA : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{437F97C2-4519-4D51-86D2-846364DF9222}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferUPOA() = default;
};

// Comes straight from the set, by index and without a person. TVaxo has no value for this kind, so
// code that switches on TVaxo cannot name it.
class IDataTransferPITOPBIS : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{7E5C7FF5-E10C-4101-AD65-3706825EB67C}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITOPBIS() = default;
};

// Each getter that answers it, on the set, on PITSkala and on PIT36L, takes a person. On PIT36L it
// is the only attachment that does.
class IDataTransferOSDP : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{BCF1D6CC-0639-4A52-9159-EC89E8AD047D}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferOSDP() = default;
};

// Like PITOPBIS, answered by the set by index alone and without a value in TVaxo.
class IDataTransferPITWZ : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{7350B560-EECC-4EA3-AF03-2A97A60D0788}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITWZ() = default;
};

// Belongs to PIT28, which keeps it in a list apart from PIT28B: index 0 of one list has nothing to
// do with index 0 of the other.
class IDataTransferPIT28A : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{4E6E6A56-C9E8-4419-A8FE-AD306462B9CC}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPIT28A() = default;
};

class IDataTransferPIT28B : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{F7421C3E-3D2C-4C47-BD0C-BA75AECECACB}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPIT28B() = default;
};

// One of the three lists of a NIP7. The person was chosen when the NIP7 itself was asked for, so
// the getters of the parts take only an index.
class IDataTransferNIP7IdZagr : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{2BA1A72B-07DE-4979-B954-E2EF15E7EF28}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferNIP7IdZagr() = default;
};

class IDataTransferNIP7AdrDzial : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{E9E70C4D-4766-4EDB-ACFB-CA2CD288750A}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferNIP7AdrDzial() = default;
};

class IDataTransferNIP7RachDzial : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{C510A0CB-3BA2-4B6E-A942-85D18061042F}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferNIP7RachDzial() = default;
};

// Reached in two ways: from the set, for a person and by form version (GetPITR_18, GetPITR_19), or
// from a PIT11 as its attachment. Both ways answer this same type.
class IDataTransferPITR : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{09F4FD12-5F5E-4E43-A304-CF82FE8F1D02}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPITR() = default;
};

// One type serves two form versions: GetPIT40A11A_18 and GetPIT40A11A_19 of the set both answer
// it. The version is fixed by the getter called and is not part of the type.
class IDataTransferPIT40A11A : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{3A8F1770-EC2F-48B2-AB0B-F157701DE31A}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPIT40A11A() = default;
};

// As with PIT40A11A, two getters of the set, GetPIT8C_8 and GetPIT8C_9, answer this one type.
class IDataTransferPIT8C : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{CB0998B1-D7DA-44EB-BB00-25A60B33BD35}");
  using BaseInterface = IDataTransferForm;

 protected:
  ~IDataTransferPIT8C() = default;
};

// ---- Forms with operations of their own ----

class IDataTransferUSPW : public IDataTransferForm {
 public:
  // The page operations below use TDataTransfer_CzyJestem, which is one letter away from the
  // TDataTransfer_CzymJestem of PITSkala. The two enumerations do not convert to each other, so a
  // mix-up stops at compile time.
  static constexpr GUID IID = MakeGUID("{AFC40DB6-3917-42F8-9965-A8482F8B6CE1}");
  using BaseInterface = IDataTransferForm;

  // The page the order is: jestem_USPW1, jestem_USPW2, or jestem_niewim while
  // neither page option is chosen.
  virtual HResult GetCzyJestem(TDataTransfer_CzyJestem* Result) noexcept = 0;
  // Chooses the page; jestem_niewim chooses the second, as the return's own
  // switch chooses PIT-36 for "I do not know".
  virtual HResult SetCzyJestem(TDataTransfer_CzyJestem Value) noexcept = 0;

 protected:
  ~IDataTransferUSPW() = default;
};

// Stands on its own, from GetPITTPNew of the set, or hangs on a PITSkala or PIT36L. The library of
// last year's returns does not have it and answers nil, so a nil here does not always mean that
// the index is missing.
class IDataTransferPITTPNew : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{143134D1-15FB-4120-AF43-617F3D683350}");
  using BaseInterface = IDataTransferForm;

  // Answers the same type as its owner, so these forms can nest. Code that walks the attachments
  // has to recurse to reach the inner ones.
  virtual HResult GetDataTransferPITTPNew(std::int32_t index, bool CreateNew,
                                          IPtr<IDataTransferPITTPNew>* Result) noexcept = 0;
  // Answers a plain number with no HResult, as counts are read from the wrapper's own data and
  // cannot fail. Valid indexes run from 0 to the count less one.
  virtual std::int32_t PITTPNewCount() noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferPITTPNew() = default;
};

// A form that hands out attachments by kind: GetPIT answers the attachment
// of kind PIT served by the form (nil for another kind), the first overload
// for attachments of the whole form (RodzajPowiazan picks the US/PW page),
// the second for attachments of a person.
class IDataTransferPITForm : public IDataTransferForm_ {
 public:
  // The main returns and SSER get their by-kind lookup from here. The parent is IDataTransferForm_
  // with the underscore, unlike that of the attachments above.
  static constexpr GUID IID = MakeGUID("{8D1C2E16-5F03-4EED-9154-9F41C1845BD8}");
  using BaseInterface = IDataTransferForm_;

  // The result is typed as IDataTransferForm whatever the kind, so a caller that needs the
  // operations of one kind goes on with QueryInterface and the IID of that kind. An index as
  // second argument selects this overload, because an integer does not convert to TKogoDanePIT.
  virtual HResult GetPIT(TVaxo PIT, std::int32_t Index, bool CreateNew,
                         TUSPRodzajPowiazan RodzajPowiazan,
                         IPtr<IDataTransferForm>* Result) noexcept = 0;
  // A TKogoDanePIT as second argument selects this overload. The other one cannot take the same
  // call: its fourth parameter is an enumeration, and the bool passed there does not convert to
  // it.
  virtual HResult GetPIT(TVaxo PIT, TKogoDanePIT kogo, std::int32_t Index, bool CreateNew,
                         IPtr<IDataTransferForm>* Result) noexcept = 0;

 protected:
  ~IDataTransferPITForm() = default;
};

// An attachment of PITSkala that has attachments of its own. Through its parent it also answers to
// GetPIT, as the main returns do.
class IDataTransferSSER : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{D29B928A-7C45-4177-980B-52D6E823638C}");
  using BaseInterface = IDataTransferPITForm;

  // No count goes with the two getters of this interface. To list what is there, ask for index 0,
  // 1, 2 and so on with CreateNew false until the answer is nil; with CreateNew true such a loop
  // would add forms without end.
  virtual HResult GetDataTransferSSERA(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferSSERA>* Result) noexcept = 0;
  virtual HResult GetDataTransferSSEA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferSSEA>* Result) noexcept = 0;

 protected:
  ~IDataTransferSSER() = default;
};

// The set answers it for a person and an index, so one person may have several. Its UPOA list
// belongs to the single form and not to the person.
class IDataTransferPITOP : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{FDC2DADA-1C42-4A7E-B038-7916D4972CE0}");
  using BaseInterface = IDataTransferForm;

  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferPITOP() = default;
};

// Answered by both GetPIT11_23 and GetPIT11_24 of the set. Since the two versions share this table
// of operations, a change here touches both.
class IDataTransferPIT11 : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{3562875B-0BA5-4F8B-AC06-042410EAB567}");
  using BaseInterface = IDataTransferForm;

  // The counts stand before the getter here, the other way round than in NIP7. The order of
  // declaration is the order of the slots, so it must not be evened out.
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t PITRCount() noexcept = 0;
  // Example: with PITRCount() at 1, index 2 with CreateNew adds the attachments 1 and 2 and the
  // count becomes 3. Without CreateNew the same call answers nil and the count stays 1.
  virtual HResult GetDataTransferPITR(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITR>* Result) noexcept = 0;

 protected:
  ~IDataTransferPIT11() = default;
};

// One per person, as the getter of the set takes no index. The library of last year's returns does
// not have this form and answers nil.
class IDataTransferNIP7 : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{E566E06B-8D39-4E8B-BCDC-432EA35FE682}");
  using BaseInterface = IDataTransferForm;

  // The three getters work on separate lists, each with its own count below. Adding to one does
  // not move the indexes of the others.
  virtual HResult GetDataTransferNIP7IdZagr(std::int32_t index, bool CreateNew,
                                            IPtr<IDataTransferNIP7IdZagr>* Result) noexcept = 0;
  virtual HResult GetDataTransferNIP7AdrDzial(std::int32_t index, bool CreateNew,
                                              IPtr<IDataTransferNIP7AdrDzial>* Result) noexcept = 0;
  virtual HResult GetDataTransferNIP7RachDzial(
      std::int32_t index, bool CreateNew, IPtr<IDataTransferNIP7RachDzial>* Result) noexcept = 0;
  virtual std::int32_t NIP7IdZagrCount() noexcept = 0;
  virtual std::int32_t NIP7AdrDzialCount() noexcept = 0;
  virtual std::int32_t NIP7RachDzialCount() noexcept = 0;

 protected:
  ~IDataTransferNIP7() = default;
};

// One type for both PIT-36 and PIT-37; which of them it is can change during its life through
// SetCzyJestem. On a joint return this one form serves both spouses, which is why many of its
// attachments are kept per person.
class IDataTransferPITSkala : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{ED2BB28C-252F-41E2-9403-215A04B2D74F}");
  using BaseInterface = IDataTransferPITForm;

  // jestem_PIT36 or jestem_PIT37 by the return's choice; jestem_niewiem while
  // neither is chosen.
  virtual HResult GetCzyJestem(TDataTransfer_CzymJestem* Result) noexcept = 0;
  // jestem_PIT37 makes the return a PIT-37, jestem_PIT36 and jestem_niewiem a
  // PIT-36.
  virtual HResult SetCzyJestem(TDataTransfer_CzymJestem Value) noexcept = 0;
  // The index counts within the list of kogo: index 0 for kogo_podatnika and index 0 for
  // kogo_malzonka are two different attachments. Keep the answered IPtr for as long as the form is
  // shown, because when the last reference goes the form leaves the return, unless NoRemoveForms
  // is on.
  virtual HResult GetDataTransferPITB(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITB>* Result) noexcept = 0;
  // No person here, nor for PIT2K, PITO, ORDZU, UPOA and USPW: these six belong to the return as a
  // whole. The other twelve kinds need a kogo.
  virtual HResult GetDataTransferPITD(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITD>* Result) noexcept = 0;
  virtual HResult GetDataTransferPIT2K(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPIT2K>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITO(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITO>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITZ(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITZ>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITZG(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITZG>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITDS(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITDS>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITBR(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITBR>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITM(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITM>* Result) noexcept = 0;
  virtual HResult GetDataTransferSPRMT(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferSPRMT>* Result) noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  // The only way by a typed getter to an SSER and, through it, to its SSERA and SSEA forms.
  virtual HResult GetDataTransferSSER(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferSSER>* Result) noexcept = 0;
  // RodzajPowiazan says which page is asked for, while GetCzyJestem of the answered wrapper says
  // which page it is. They are two enumerations with matching numbers, 1 and 2 for the pages, but
  // a value of one cannot be passed for the other.
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITTP(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITTP>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITTPNew(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                          IPtr<IDataTransferPITTPNew>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITMIT(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                        IPtr<IDataTransferPITMIT>* Result) noexcept = 0;
  virtual HResult GetDataTransferOSDP(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferOSDP>* Result) noexcept = 0;
  // Counts one person's list. For the number on a whole joint return, add the counts for
  // kogo_podatnika and kogo_malzonka: 2 and 1 give 3, although the highest index in use is 1.
  virtual std::int32_t PITBCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITBRCount(TKogoDanePIT kogo) noexcept = 0;
  // No person, in step with its getter. Each of the eighteen getters above has a count, and the
  // two agree on whether they take a kogo; a kind added later should keep to that.
  virtual std::int32_t PITDCount() noexcept = 0;
  virtual std::int32_t PIT2KCount() noexcept = 0;
  virtual std::int32_t PITOCount() noexcept = 0;
  virtual std::int32_t PITZCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITZGCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITDSCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITMCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t SPRMTCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t SSERCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t USPWCount() noexcept = 0;
  virtual std::int32_t PITTPCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITTPNewCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t PITMITCount(TKogoDanePIT kogo) noexcept = 0;
  virtual std::int32_t OSDPCount(TKogoDanePIT kogo) noexcept = 0;

 protected:
  ~IDataTransferPITSkala() = default;
};

// A return of one person, chosen by Kogo when the set is asked for it. Its attachments therefore
// take an index alone, with OSDP as the exception.
class IDataTransferPIT36L : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{D42BC106-63AC-4C47-8344-52B6176D3F16}");
  using BaseInterface = IDataTransferPITForm;

  // The same attachment type as on PITSkala but with one argument fewer, so code shared by the two
  // returns cannot call both in the same way.
  virtual HResult GetDataTransferPITB(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITB>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITZ(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITZ>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITZG(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITZG>* Result) noexcept = 0;
  // No PITDS count is declared for this return. The length of the list is found by asking from
  // index 0 upwards with CreateNew false until nil comes back.
  virtual HResult GetDataTransferPITDS(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITDS>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITBR(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITBR>* Result) noexcept = 0;
  virtual HResult GetDataTransferSPRMT(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferSPRMT>* Result) noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITTP(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITTP>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITTPNew(std::int32_t index, bool CreateNew,
                                          IPtr<IDataTransferPITTPNew>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITMIT(std::int32_t index, bool CreateNew,
                                        IPtr<IDataTransferPITMIT>* Result) noexcept = 0;
  // Takes a person even though the return belongs to one. OSDPCount below has to be given the same
  // kogo for its number to fit these indexes.
  virtual HResult GetDataTransferOSDP(TKogoDanePIT kogo, std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferOSDP>* Result) noexcept = 0;
  virtual std::int32_t PITBCount() noexcept = 0;
  virtual std::int32_t PITBRCount() noexcept = 0;
  virtual std::int32_t PITZCount() noexcept = 0;
  virtual std::int32_t PITZGCount() noexcept = 0;
  virtual std::int32_t SPRMTCount() noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t USPWCount() noexcept = 0;
  virtual std::int32_t PITTPCount() noexcept = 0;
  virtual std::int32_t PITTPNewCount() noexcept = 0;
  virtual std::int32_t PITMITCount() noexcept = 0;
  virtual std::int32_t OSDPCount(TKogoDanePIT kogo) noexcept = 0;

 protected:
  ~IDataTransferPIT36L() = default;
};

// The one return with PIT28A and PIT28B. All of its getters work without a person, SPRMT included,
// which on PITSkala is kept per person.
class IDataTransferPIT28 : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{87B1FBE5-B9F4-433E-AA2F-C33C80E72272}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferPIT28A(std::int32_t index, bool CreateNew,
                                        IPtr<IDataTransferPIT28A>* Result) noexcept = 0;
  virtual HResult GetDataTransferPIT28B(std::int32_t index, bool CreateNew,
                                        IPtr<IDataTransferPIT28B>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITD(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITD>* Result) noexcept = 0;
  virtual HResult GetDataTransferPIT2K(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPIT2K>* Result) noexcept = 0;
  virtual HResult GetDataTransferPITO(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferPITO>* Result) noexcept = 0;
  virtual HResult GetDataTransferSPRMT(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferSPRMT>* Result) noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  // The nine counts match the nine getters above kind by kind, so any list of this return can be
  // walked from 0 to its count less one.
  virtual std::int32_t PIT28ACount() noexcept = 0;
  virtual std::int32_t PIT28BCount() noexcept = 0;
  virtual std::int32_t PITDCount() noexcept = 0;
  virtual std::int32_t PIT2KCount() noexcept = 0;
  virtual std::int32_t PITOCount() noexcept = 0;
  virtual std::int32_t SPRMTCount() noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t USPWCount() noexcept = 0;

 protected:
  ~IDataTransferPIT28() = default;
};

// Declares the same operations in the same order as PIT39. Only the type and the IID keep the two
// apart, so go by those and not by which calls are available.
class IDataTransferPIT38 : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{2F183345-EDF5-4653-A6E3-8FC96817099A}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferPITZG(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITZG>* Result) noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  virtual std::int32_t PITZGCount() noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t USPWCount() noexcept = 0;

 protected:
  ~IDataTransferPIT38() = default;
};

// Kept as a sibling of PIT38 and not derived from it: a PIT39 wrapper is not accepted where a
// PIT38 is expected, although their operations match.
class IDataTransferPIT39 : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{96983543-BE95-41F3-8E5D-419C36B0CF49}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferPITZG(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferPITZG>* Result) noexcept = 0;
  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  virtual std::int32_t PITZGCount() noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;
  virtual std::int32_t USPWCount() noexcept = 0;

 protected:
  ~IDataTransferPIT39() = default;
};

// Has ORDZU and UPOA attachments only, so asking it by kind for a PITZG, say, is not served by a
// typed getter either.
class IDataTransferPIT16A : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{9657DBAD-80A4-4142-8626-AE85D210BBE7}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferPIT16A() = default;
};

// Matches PIT16A operation for operation, and again differs from it in type and IID alone.
class IDataTransferPIT19A : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{C67C53C3-399B-4D40-A82B-6BA581113165}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferPIT19A() = default;
};

// Unlike the other main returns, a person may have several: the set takes an Index for it, also in
// its GetPIT.
class IDataTransferPITCFC : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{28DA63AB-328D-4854-855D-53DB16060467}");
  using BaseInterface = IDataTransferPITForm;

  virtual HResult GetDataTransferORDZU(std::int32_t index, bool CreateNew,
                                       IPtr<IDataTransferORDZU>* Result) noexcept = 0;
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  // USPW has a getter but no count here, so its list is walked by index with CreateNew false until
  // nil.
  virtual HResult GetDataTransferUSPW(std::int32_t Index, bool CreateNew,
                                      TUSPRodzajPowiazan RodzajPowiazan,
                                      IPtr<IDataTransferUSPW>* Result) noexcept = 0;
  virtual std::int32_t ORDZUCount() noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferPITCFC() = default;
};

// TVaxo has no value for this form, so it is obtained through GetZAP3 of the set, one per person,
// and not through the set's GetPIT.
class IDataTransferZAP3 : public IDataTransferPITForm {
 public:
  static constexpr GUID IID = MakeGUID("{8070EFA4-7D7C-4EBD-BA33-3EBA4CBE6812}");
  using BaseInterface = IDataTransferPITForm;

  // The single kind of attachment with a typed getter on this form; index and count follow the
  // same rules as on the returns above.
  virtual HResult GetDataTransferUPOA(std::int32_t index, bool CreateNew,
                                      IPtr<IDataTransferUPOA>* Result) noexcept = 0;
  virtual std::int32_t UPOACount() noexcept = 0;

 protected:
  ~IDataTransferZAP3() = default;
};

}  // namespace vaxo
